#pragma once
// The man game's sound manager (its own, apart from the other games'): one
// source for effects played as overlapping one-shots, one for the looping
// music "Audio/bg_gameplay". Clips load on first use from "Audio/" + the
// sound's name. Created on first use and kept for the whole run; when the
// player leaves the man game (client event DestroyItem2) its music stops, so
// it never plays on in another game.
#include <array>

#include "core/Singleton.h"
#include "core/events/ClientEvent.h"
#include "engine/audio/AudioSource.h"

namespace pt::man {

enum class Sound : int {
  boom = 0, button, jumpinwater, star, ballon, popup, characterunlock, freeprize, coins, hints,
  rewardx3, rain, redClick, win, fail, bubble, spring, Switch, Catapult,
};
inline constexpr int kSoundCount = 19;
inline constexpr const char* kSoundNames[kSoundCount] = {
    "boom", "button", "jumpinwater", "star",  "ballon", "popup",  "characterunlock", "freeprize", "coins", "hints",
    "rewardx3", "rain", "redClick",  "win", "fail",   "bubble", "spring",          "Switch",    "Catapult"};
inline constexpr const char* kSoundFolder = "Audio/";
inline constexpr const char* kMusicPath = "Audio/bg_gameplay";

class SoundManager : public Singleton<SoundManager>, public IClientEventListener {
 public:
  static constexpr const char* kClassName = "SoundManager";

  Ref<AudioSource> audioSource, bgAudioSource;
  std::array<AudioClipPtr, kSoundCount> soundCache{};
  AudioClipPtr bg_gameplay;

  // Only while sound effects are on.
  void playSound(Sound s);
  void playBg();
  void stopBg();
  void bgPause();
  void bgResume();
  bool bgPlaying() const;

  void OnClientEventHandler(ClientEventType type, const ClientEventParams& params) override;
  void OnDestroy() override;

 protected:
  void OnAwake() override;

 private:
  bool registered_ = false;
};

}  // namespace pt::man
