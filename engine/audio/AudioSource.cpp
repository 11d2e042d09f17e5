/*
 * Plays clips through the Audio service, holding only voice ids and their volume scales: one main
 * sound and a list of one-shots. Both kinds start in StartSound, which hands the current volume,
 * pitch and mute to the service, and LateUpdate forwards later changes of volume and mute. Without
 * a service the calls do nothing or report an idle source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/object/App.h"
#include "engine/object/GameObject.h"

namespace pt {

Audio* AudioSource::audio() const { return gameObject() ? app().TryService<Audio>() : nullptr; }

AudioClipPtr AudioSource::clip() const {
  // The clip named in a template loads when first needed.
  if (clipLoadedFor_ != clipPath.path) {
    // Noted before the load, so a path that yields no clip is not asked for again until the path
    // changes.
    clipLoadedFor_ = clipPath.path;
    Audio* a = audio();
    clip_ = a ? a->Load(clipPath) : nullptr;
  }
  return clip_;
}

void AudioSource::SetClip(AudioClipPtr c) {
  clip_ = std::move(c);
  clipPath.path = clip_ ? clip_->path : "";
  // Marks the path as already loaded, so clip() returns this very object instead of loading by
  // path, even if the clip has no path.
  clipLoadedFor_ = clipPath.path;
}

AudioSource::Sound AudioSource::StartSound(const AudioClipPtr& c, float scale, bool looping, bool oneShot) {
  Audio* a = audio();
  if (!a || !c) return {};
  VoiceStart how;
  // The scale is also returned with the id, so later volume changes keep it. Volume 0.5 with scale
  // 0.8 starts at 0.4, and raising the volume to 1 gives 0.8.
  how.volume = volume * scale;
  how.pitch = pitch;
  how.loop = looping;
  how.oneShot = oneShot;
  how.mute = mute;
  how.source = name();
  appliedVolume_ = volume;
  appliedMute_ = mute;
  return {a->Start(c, how), scale};
}

void AudioSource::Play() {
  Audio* a = audio();
  if (!a) return;
  // Harmless when nothing was started, since no voice has id 0.
  a->Stop(main_.id);
  main_ = StartSound(clip(), 1, loop, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  Audio* a = audio();
  if (!a || !oneShot) return;
  // Ended one-shots are dropped at each new one, which keeps the list from growing over a long
  // run. Paused ones count as alive and stay.
  std::erase_if(oneShots_, [a](const Sound& s) { return !a->IsAlive(s.id); });
  Sound s = StartSound(oneShot, volumeScale, false, true);
  if (s.id) oneShots_.push_back(s);
}

void AudioSource::ForEachSound(void (Audio::*op)(VoiceId)) {
  Audio* a = audio();
  if (!a) return;
  if (main_.id) (a->*op)(main_.id);
  for (auto& s : oneShots_) (a->*op)(s.id);
}

void AudioSource::Pause() { ForEachSound(&Audio::Pause); }
void AudioSource::UnPause() { ForEachSound(&Audio::Resume); }

void AudioSource::Stop() {
  ForEachSound(&Audio::Stop);
  // The ids are forgotten once stopped, so a later UnPause has nothing to resume.
  main_ = {};
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  Audio* a = audio();
  return a && main_.id && a->IsPlaying(main_.id);
}

float AudioSource::time() const {
  Audio* a = audio();
  return a && main_.id ? static_cast<float>(a->Time(main_.id)) : 0.0f;
}

void AudioSource::OnEnable() {
  // Only a clip with a path starts by itself; one set from code without a path waits for Play.
  if (playOnAwake && !clipPath.empty()) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::LateUpdate() {
  // Comparing with the last applied values spares the service a call per sound on frames where
  // nothing changed.
  if (volume == appliedVolume_ && mute == appliedMute_) return;
  appliedVolume_ = volume;
  appliedMute_ = mute;
  Audio* a = audio();
  if (!a) return;
  if (main_.id) a->SetVolume(main_.id, volume * main_.scale, mute);
  for (auto& s : oneShots_) a->SetVolume(s.id, volume * s.scale, mute);
}

}  // namespace pt
