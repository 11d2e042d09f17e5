/*
 * Starts the music and the current level when the scene starts, and leads from the editor back to
 * gameplay.
 */
#include "dog/manager/StandIn2.h"

#include "dog/Events.h"
#include "dog/manager/GameManager2.h"
#include "dog/manager/Scenes2.h"
#include "dog/manager/SoundManager2.h"
#include "dog/profile/UserConfig2.h"

namespace pt::dog {

void StandInStart2::Start() {
  auto& gm = GameManager2::Instance(app());
  if (auto* sound = SoundManager2::Find(app()))
    sound->PlayBGMusic(SoundManager2::kMusics[app().random().Range(0, 2)], true, true);
  gm.LoadLevel();
}

void StandInEditor2::Leave() {
  // Cleared before the load, so gameplay does not open with the editing flag still set.
  UserConfig2::Instance(app()).isEditting = false;
  GameManager2::Instance(app()).LoadScene(kGameplayScene);
}

}  // namespace pt::dog
