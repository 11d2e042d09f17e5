#pragma once
// AudioSource: plays clips on its object. Play starts the source's own clip
// (restarting it if it plays); PlayOneShot overlaps any number of one-shot
// sounds with it. Pause, UnPause and Stop act on all of the source's sounds;
// disabling or destroying the source stops them. isPlaying and time describe
// the source's own clip. Volume and mute changes reach sounds already playing;
// pitch applies to sounds started after the change.
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Fields.h"
#include "engine/object/Component.h"

namespace pt {

class Audio;

class AudioSource : public Component {
 public:
  // Template fields ("clip" is a resource path, "@Audio/Music/Menu").
  AudioRef clipPath;
  bool loop = false;
  float volume = 1;
  float pitch = 1;
  bool mute = false;
  bool playOnAwake = true;

  AudioClipPtr clip() const;
  void SetClip(AudioClipPtr c);

  void Play();
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
  void Pause();
  void UnPause();
  void Stop();
  bool isPlaying() const;
  float time() const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Sound {
    VoiceId id = 0;
    float scale = 1;
  };
  Audio* audio() const;
  Sound StartSound(const AudioClipPtr& c, float scale, bool looping, bool oneShot);
  void ForEachSound(void (Audio::*op)(VoiceId));

  mutable AudioClipPtr clip_;
  mutable std::string clipLoadedFor_;
  Sound main_;
  std::vector<Sound> oneShots_;
  float appliedVolume_ = 1;
  bool appliedMute_ = false;
};

}  // namespace pt
