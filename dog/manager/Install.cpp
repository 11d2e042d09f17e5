/*
 * Makes the manager components known to the registry by name, so that data can refer to them, and
 * adds the game's event names and preference keys to the known names. InstallDogManager is the
 * entry point and does both in one call.
 */
#include "dog/manager/Install.h"

#include "dog/Events.h"
#include "dog/manager/GameManager2.h"
#include "dog/manager/LoadingManager2.h"
#include "dog/manager/FramePrefKeys.h"
#include "dog/manager/SoundManager2.h"
#include "dog/manager/StandIn2.h"
#include "engine/content/Content.h"

namespace pt::dog {

namespace {

void RegisterComponents(ComponentRegistry& reg) {
  // The string is the name used from outside and the member pointer is what it reaches, so
  // changing a string here also means changing whatever refers to it. Run-time state such as
  // scoreLevel or canControlUI is not registered.
  reg.Register<GameManager2>("GameManager2")
      .Field("canDestroyOnLoad", &GameManager2::canDestroyOnLoad)
      .Field("lineRenderer", &GameManager2::lineRenderer)
      .Field("invalidLineRenderer", &GameManager2::invalidLineRenderer)
      .Field("layerBlockLine", &GameManager2::layerBlockLine)
      .Field("layerLine", &GameManager2::layerLine)
      .Field("layerMaskFan", &GameManager2::layerMaskFan);
  reg.Register<LoadingManager2>("LoadingManager2")
      .Field("loadingImg", &LoadingManager2::loadingImg)
      .Field("vfx", &LoadingManager2::vfx)
      .Field("loadingObj", &LoadingManager2::loadingObj)
      .Field("noticePanel", &LoadingManager2::noticePanel);
  reg.Register<AudioClipsHolder2>("AudioClipsHolder2").Field("soundList", &AudioClipsHolder2::soundList);
  reg.Register<SoundManager2>("SoundManager2")
      .Field("bgMusic", &SoundManager2::bgMusic)
      .Field("sound", &SoundManager2::sound)
      .Field("sound_medium", &SoundManager2::sound_medium)
      .Field("fadeInOutTimeMax", &SoundManager2::fadeInOutTimeMax);
  reg.Register<StandInStart2>("StandInStart2");
  reg.Register<StandInEditor2>("StandInEditor2").Method("Leave", &StandInEditor2::Leave);
}

}  // namespace

void InstallDogManager(App& app) {
  RegisterComponents(app.GetService<ComponentRegistry>());
  auto& names = app.GetService<KnownNames>();
  // Both calls take whole arrays, so a new event or key is picked up once it is listed in its
  // array.
  names.Add(events::kAll);
  names.Add(prefs::kFrameKeys);
}

}  // namespace pt::dog
