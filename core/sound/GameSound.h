#pragma once
// The music and named sound effects of the toilet and the dog game: one logic,
// two games. A music player with one-second fades and a play-list mode, an
// effects player with a repeat guard and optional delays in real time, and a
// "medium" player for sounds that go with a continuous action. What differs
// between the games is data (the clip holder's path, the event that switches
// the music) and three answers of the game: its music and sound switches and
// how it makes an object from a resource path.
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/events/GameEventBus.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/object/Component.h"

namespace pt {

// The effect clips of a game, by their own names (unique within a holder).
class AudioClipsHolder : public Component {
 public:
  std::vector<AudioRef> soundList;
  std::unordered_map<std::string, AudioClipPtr> audioPool;
  void Start() override { Build(); }
  // Fills audioPool from soundList.
  void Build();
};

// What a game tells its sound manager.
struct GameSoundNames {
  const char* holderPath;  // the clip holder's template ("MainSound", "MainSound2")
  EventName changeMusic;   // bool data: the new music switch
};

class GameSound : public Component {
 public:
  static constexpr float MIN_INTERVAL = 0.1f;
  static constexpr const char* kMusicFolder = "Musics/";

  Ref<AudioSource> bgMusic, sound, sound_medium;
  std::string bgMusicName;
  bool fadeInning = false, fadeOuting = false;
  float fadeInOutTimeMax = 1, fadeInOutTime = 0;
  Ref<AudioClipsHolder> audioClipHolder;

  void PlayBGMusic(const std::string& name, bool loop = true, bool overrideMode = false);
  void StopBGMusic();
  void ResumeBGMusic();
  void SetBGVol(float v);
  float GetBGVol() const;
  void PlayOrderedBgm(std::vector<std::string> names);
  void StopOrderedBgm();
  void PlaySound(std::string_view name, bool loop = false, float delay = 0, float volumeScale = 1);
  void PlaySound(const AudioClipPtr& clip, bool loop = false, float delay = 0, float volumeScale = 1);
  void PlaySoundMedium(std::string_view name, bool loop = false, float volumeScale = 1);
  void PauseSoundMedium();
  void UnpauseSoundMedium();
  void StopSoundMedium();
  AudioClipPtr GetCatchedAudioClip(std::string_view name) const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  virtual GameSoundNames Names() const = 0;
  virtual bool MusicSwitch() = 0;
  virtual bool SoundSwitch() = 0;
  // A fresh object from a template (none for a missing one), through the game's own route.
  virtual GameObject* CreateFromPath(std::string_view path) = 0;

 private:
  Seq OrderedBgm(std::vector<std::string> names);
  Seq DelayedSound(AudioClipPtr clip, float delay, float volumeScale);
  void OnChangeMusic();

  std::map<const AudioClip*, double> _startTimes;
  SeqId orderBgm = 0;
};

}  // namespace pt
