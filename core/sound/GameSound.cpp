/*
 * Runs a game's music and effects. Music calls set fade flags and reset one shared timer; Update
 * then moves the volume frame by frame and stops the player once a fade-out ends. The track name
 * outlives a stop, so switching the music on again can bring the track back. Effects asked for by
 * name are looked up in the clip holder that Start creates.
 */
#include "core/sound/GameSound.h"

#include "engine/audio/Audio.h"
#include "engine/object/App.h"

namespace pt {

void AudioClipsHolder::Build() {
  audioPool.clear();
  auto* audio = app().TryService<Audio>();
  if (!audio) return;
  for (auto& ref : soundList) {
    if (ref.empty()) continue;
    AudioClipPtr clip = audio->Load(ref);
    if (!clip) continue;
    // emplace never overwrites: of two clips with one name, the first in soundList stays and the
    // later one can't be reached by name.
    if (!audioPool.emplace(clip->name, clip).second)
      app().log().Error("sound holder '{}': two clips are named '{}'", name(), clip->name);
  }
}

void GameSound::Start() {
  app().GetService<GameEventBus>().StartListening(Names().changeMusic, this, &GameSound::OnChangeMusic);
  if (GameObject* holder = CreateFromPath(Names().holderPath)) {
    holder->transform()->SetParent(transform(), false);
    audioClipHolder = Ref<AudioClipsHolder>(holder->GetComponent<AudioClipsHolder>());
    // Covers a holder whose own Start has not run yet, so clips can be found by name straight
    // away.
    if (audioClipHolder && audioClipHolder->audioPool.empty()) audioClipHolder->Build();
  }
}

void GameSound::OnDestroy() {
  if (auto* bus = app().TryService<GameEventBus>()) bus->StopListening(Names().changeMusic, this, &GameSound::OnChangeMusic);
}

void GameSound::OnChangeMusic() {
  if (app().GetService<GameEventBus>().GetDataBool(Names().changeMusic)) ResumeBGMusic();
  else StopBGMusic();
}

void GameSound::PlayBGMusic(const std::string& name, bool loop, bool overrideMode) {
  if (overrideMode) StopOrderedBgm();
  if (!bgMusic) return;
  bool restart = false;
  if (name != bgMusicName) {
    auto* audio = app().TryService<Audio>();
    bgMusic->SetClip(audio ? audio->Load(kMusicFolder + name) : nullptr);
    restart = true;
  } else if (!bgMusic->isPlaying()) {
    restart = true;
  }
  // Asking for the track that is fading out has to restart it; otherwise Update would carry on and
  // stop the player.
  if (fadeOuting) {
    fadeOuting = false;
    fadeInOutTime = 0;
    restart = true;
  }
  // Recorded even while the music switch is off, which lets ResumeBGMusic start this track later.
  bgMusicName = name;
  bgMusic->loop = loop;
  if (restart && MusicSwitch()) {
    bgMusic->Play();
    fadeInning = true;
    fadeInOutTime = 0;
    bgMusic->volume = 0;
  }
}

void GameSound::StopBGMusic() {
  // A second call during a fade-out does nothing, so it can't reset the timer and prolong the
  // fade.
  if (!fadeOuting && bgMusic && bgMusic->isPlaying()) {
    fadeOuting = true;
    fadeInOutTime = 0;
    bgMusic->volume = 1;
  }
}

void GameSound::ResumeBGMusic() {
  fadeOuting = false;
  if (!bgMusicName.empty()) PlayBGMusic(bgMusicName, bgMusic ? bgMusic->loop : true, true);
}

void GameSound::SetBGVol(float v) {
  if (bgMusic) bgMusic->volume = v;
}

float GameSound::GetBGVol() const { return bgMusic ? bgMusic->volume : 0.0f; }

void GameSound::Update() {
  if (!bgMusic) return;
  float dt = app().time().deltaTime();
  if (fadeOuting) {
    // Both fades advance the same timer, so a pending fade-in is dropped or it would add dt twice
    // in one frame. With the default of one second, 0.25 s into a fade-out the volume is 0.75.
    fadeInning = false;
    fadeInOutTime += dt;
    if (fadeInOutTime >= fadeInOutTimeMax) {
      bgMusic->volume = 0;
      bgMusic->Stop();
      fadeOuting = false;
    } else {
      bgMusic->volume = 1 - fadeInOutTime / fadeInOutTimeMax;
    }
  }
  if (fadeInning) {
    fadeInOutTime += dt;
    if (fadeInOutTime >= fadeInOutTimeMax) {
      bgMusic->volume = 1;
      fadeInning = false;
    } else {
      bgMusic->volume = fadeInOutTime / fadeInOutTimeMax;
    }
  }
}

Seq GameSound::OrderedBgm(std::vector<std::string> names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    bool last = i + 1 == names.size();
    // overrideMode stays false because true would stop this very sequence. Of three names, the
    // first two play without looping and the third loops.
    PlayBGMusic(names[i], last, false);
    if (last) break;
    AudioClipPtr clip = bgMusic ? bgMusic->clip() : nullptr;
    co_await Wait(clip ? static_cast<float>(clip->length()) : 0.0f);
  }
  orderBgm = 0;
}

void GameSound::PlayOrderedBgm(std::vector<std::string> names) {
  StopOrderedBgm();
  if (names.empty()) return;
  orderBgm = StartSequence(OrderedBgm(std::move(names)));
}

void GameSound::StopOrderedBgm() {
  if (orderBgm) StopSequence(orderBgm);
  orderBgm = 0;
}

AudioClipPtr GameSound::GetCatchedAudioClip(std::string_view name) const {
  if (!audioClipHolder) return nullptr;
  auto it = audioClipHolder->audioPool.find(std::string(name));
  return it == audioClipHolder->audioPool.end() ? nullptr : it->second;
}

void GameSound::PlaySound(std::string_view name, bool loop, float delay, float volumeScale) {
  if (AudioClipPtr clip = GetCatchedAudioClip(name)) PlaySound(clip, loop, delay, volumeScale);
}

Seq GameSound::DelayedSound(AudioClipPtr clip, float delay, float volumeScale) {
  co_await WaitRealtime(delay);
  // The zero delay keeps this from scheduling itself again. The sound switch and the repeat guard
  // are checked at this point, so a sound switched off during the wait stays silent.
  PlaySound(clip, false, 0, volumeScale);
}

void GameSound::PlaySound(const AudioClipPtr& clip, bool loop, float delay, float volumeScale) {
  if (!SoundSwitch() || !clip || !sound) return;
  sound->loop = loop;
  if (delay > 0) {
    StartSequence(DelayedSound(clip, delay, volumeScale));
    return;
  }
  // The repeat guard runs on real time, so it also holds while the game is
  // paused. A clip never started plays at once, even in the first 0.1 s.
  double now = app().time().unscaledTimeAsDouble();
  auto it = _startTimes.find(clip.get());
  // A dropped request leaves the start time alone, so steady calls can't silence a clip for good:
  // after a start at 5.00, a call at 5.08 is dropped and one at 5.12 plays.
  if (it != _startTimes.end() && now - it->second <= MIN_INTERVAL + 1e-9) return;
  _startTimes[clip.get()] = now;
  if (!loop) {
    sound->PlayOneShot(clip, volumeScale);
  } else {
    sound->SetClip(clip);
    sound->Play();
  }
}

void GameSound::PlaySoundMedium(std::string_view name, bool loop, float volumeScale) {
  AudioClipPtr clip = GetCatchedAudioClip(name);
  if (!clip || !SoundSwitch() || !sound_medium) return;
  sound_medium->loop = loop;
  if (!loop) {
    sound_medium->PlayOneShot(clip, volumeScale);
  } else {
    sound_medium->volume = volumeScale;
    sound_medium->SetClip(clip);
    sound_medium->Play();
  }
}

void GameSound::PauseSoundMedium() {
  if (sound_medium) sound_medium->Pause();
}

void GameSound::UnpauseSoundMedium() {
  if (sound_medium) sound_medium->UnPause();
}

void GameSound::StopSoundMedium() {
  if (!sound_medium) return;
  sound_medium->loop = false;
  sound_medium->SetClip(nullptr);
  sound_medium->Stop();
}

}  // namespace pt
