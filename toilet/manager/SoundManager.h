#pragma once
// The toilet game's music and named sound effects: a music player with
// one-second fades and a play-list mode, an effects player with a repeat guard
// and optional delays in real time, and a "medium" player for sounds that go
// with a continuous action. The profile's music and sound switches gate all.
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "toilet/manager/Singleton.h"

namespace pt::toilet {

class AudioClipsHolder : public Component {
 public:
  std::vector<AudioRef> soundList;
  std::unordered_map<std::string, AudioClipPtr> audioPool;
  void Start() override { Build(); }
  // Fills audioPool from soundList (clip names are unique within a holder).
  void Build();
};

// The sound manager is made only by the game manager, from its template and
// under the game manager's object, which carries it across scene loads; so it
// is found (SoundManager::Find) and never made on demand.
class SoundManager : public Singleton<SoundManager> {
 public:
  static constexpr const char* kClassName = "SoundManager";
  SoundManager() { canDestroyOnLoad = true; }
  static constexpr float MIN_INTERVAL = 0.1f;
  static constexpr const char* kTemplatePath = "SoundManager";
  static constexpr const char* kHolderPath = "MainSound";
  static constexpr const char* kMusicFolder = "Musics/";

  Ref<AudioSource> bgMusic, sound, sound_medium;
  std::string bgMusicName;
  bool fadeInning = false, fadeOuting = false;
  float fadeInOutTimeMax = 1, fadeInOutTime = 0;
  Ref<AudioClipsHolder> audioClipHolder;

  // Creates the sound manager from its template under `parent`, once.
  static void InitInstance(App& app, Transform* parent);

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

 private:
  void OnAwake() override;
  Seq OrderedBgm(std::vector<std::string> names);
  Seq DelayedSound(AudioClipPtr clip, float delay, float volumeScale);
  void OnChangeMusic();

  std::map<const AudioClip*, double> _startTimes;
  SeqId orderBgm = 0;
};

}  // namespace pt::toilet
