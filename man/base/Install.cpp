/*
 * Makes the man game's base scripts and names known to the engine. InstallManBase registers
 * component classes under the names data uses, with the fields and methods reachable from there,
 * then adds the event names, preference keys and key prefixes to KnownNames. Both services are
 * fetched from the App it is given.
 */
#include "man/base/Install.h"
// The engine registry already knows "SoundManager" and "DontDestroy" (the
// toilet game's), so in data these are "ManSoundManager" and "ManDontDestroy".

#include "engine/content/Content.h"
#include "man/Events.h"
#include "man/base/Buttons.h"
#include "man/base/Coins.h"
#include "man/base/PrefKeys.h"
#include "man/base/SoundManager.h"
#include "man/base/Timer.h"

namespace pt::man {

namespace {
void RegisterComponents(ComponentRegistry& reg) {
  reg.Register<Coins>("Coins")
      .Field("coinTxt", &Coins::coinTxt)
      .Field("icon", &Coins::icon)
      .Field("anchor", &Coins::anchor)
      .Field("effect", &Coins::effect);
  reg.Register<ButtonSound>("ButtonSound");
  // The fields and Toggle are members of ButtonToggle, which is not registered here itself, so
  // each of the two switches lists them again.
  reg.Register<ButtonToggleBgMusic>("ButtonToggleBgMusic")
      .Field("on", &ButtonToggle::on)
      .Field("off", &ButtonToggle::off)
      .Field("img", &ButtonToggle::img)
      .Method("Toggle", &ButtonToggle::Toggle);
  reg.Register<ButtonToggleSound>("ButtonToggleSound")
      .Field("on", &ButtonToggle::on)
      .Field("off", &ButtonToggle::off)
      .Field("img", &ButtonToggle::img)
      .Method("Toggle", &ButtonToggle::Toggle);
  reg.Register<DontDestroy>("ManDontDestroy");
  reg.Register<TimerManager>("TimerManager");
  reg.Register<SoundManager>("ManSoundManager");
}
}  // namespace

void InstallManBase(App& app) {
  RegisterComponents(app.GetService<ComponentRegistry>());
  auto& names = app.GetService<KnownNames>();
  names.Add(events::kAll);
  names.Add(prefs::kAll);
  names.AddPrefixes(prefs::kPrefixes);
}

}  // namespace pt::man
