#pragma once
// The toilet game's music and named sound effects (the shared logic of
// core/sound/GameSound.h), gated by the toilet profile's switches, with its
// clips in "MainSound" and the music switched by "ChangeMusic5".
#include "core/sound/GameSound.h"
#include "toilet/manager/Singleton.h"

namespace pt::toilet {

using pt::AudioClipsHolder;

// The sound manager is made only by the game manager, from its template and
// under the game manager's object, which carries it across scene loads; so it
// is found (SoundManager::Find) and never made on demand.
class SoundManager : public Singleton<SoundManager, GameSound> {
 public:
  static constexpr const char* kClassName = "SoundManager";
  SoundManager() { canDestroyOnLoad = true; }
  static constexpr const char* kTemplatePath = "SoundManager";
  static constexpr const char* kHolderPath = "MainSound";

  // Creates the sound manager from its template under `parent`, once.
  static void InitInstance(App& app, Transform* parent);

 protected:
  GameSoundNames Names() const override;
  bool MusicSwitch() override;
  bool SoundSwitch() override;
  GameObject* CreateFromPath(std::string_view path) override;
};

}  // namespace pt::toilet
