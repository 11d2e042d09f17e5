/*
 * Gives the shared sound logic the dog game's clip holder, event, profile switches and way of
 * creating objects, and makes the manager from its template.
 */
#include "dog/manager/SoundManager2.h"

#include "dog/Events.h"
#include "dog/manager/GameManager2.h"
#include "dog/profile/UserConfig2.h"

namespace pt::dog {

void SoundManager2::InitInstance(App& app, Transform* parent) {
  // Makes repeated calls harmless: an existing manager stays where it is, even if `parent`
  // differs.
  if (Find(app)) return;
  GameObject* go = GameManager2::Instance(app).CreateFromPath(kTemplatePath);
  if (!go) return;
  if (!go->GetComponent<SoundManager2>()) {
    app.log().Error("template '{}' has no SoundManager2", kTemplatePath);
    return;
  }
  go->transform()->SetParent(parent, false);
}

GameSoundNames SoundManager2::Names() const { return {kHolderPath, events::ChangeMusic}; }
bool SoundManager2::MusicSwitch() { return UserConfig2::Instance(app()).Music(); }
bool SoundManager2::SoundSwitch() { return UserConfig2::Instance(app()).Sound(); }
GameObject* SoundManager2::CreateFromPath(std::string_view path) { return GameManager2::Instance(app()).CreateFromPath(path); }

}  // namespace pt::dog
