#pragma once
// The dog game's music and named sound effects: the shared logic of
// core/sound/GameSound.h with the dog game's clip holder "MainSound2", its
// music switch "ChangeMusic" and the dog profile's switches. Made by the game
// manager, under its object.
#include "core/sound/GameSound.h"
#include "dog/manager/Singleton2.h"

namespace pt::dog {

// The dog game's clip holder: the same as the toilet game's, its own type in data.
class AudioClipsHolder2 : public AudioClipsHolder {};

class SoundManager2 : public Singleton2<SoundManager2, GameSound> {
 public:
  static constexpr const char* kClassName = "SoundManager2";
  SoundManager2() { canDestroyOnLoad = true; }
  static constexpr const char* kTemplatePath = "SoundManager2";
  static constexpr const char* kHolderPath = "MainSound2";
  // The dog game's own music loops, under "Musics/Dog/".
  static constexpr const char* kMusics[] = {"Dog/Music1", "Dog/Music2"};

  // Creates the sound manager from its template under `parent`, once.
  static void InitInstance(App& app, Transform* parent);

 protected:
  GameSoundNames Names() const override;
  bool MusicSwitch() override;
  bool SoundSwitch() override;
  GameObject* CreateFromPath(std::string_view path) override;
};

}  // namespace pt::dog
