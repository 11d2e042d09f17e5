/*
 * Plays effects through one audio source and looping music through another, loading each clip at
 * its first request and keeping it for later ones. OnAwake makes both sources and subscribes to
 * DestroyItem2, whose handler stops the music; OnDestroy ends that subscription. The sound switch
 * is read at each playSound, while playBg reads no preference and leaves that choice to its
 * caller.
 */
#include "man/base/SoundManager.h"

#include "core/events/EventManager.h"
#include "engine/audio/Audio.h"
#include "man/base/PrefManager.h"

namespace pt::man {

void SoundManager::OnAwake() {
  audioSource = Ref<AudioSource>(gameObject()->AddComponent<AudioSource>());
  bgAudioSource = Ref<AudioSource>(gameObject()->AddComponent<AudioSource>());
  audioSource->playOnAwake = false;
  bgAudioSource->playOnAwake = false;
  app().GetService<EventManager>().RegisterClientEventListener(ClientEventType::DestroyItem2, this);
  registered_ = true;
}

void SoundManager::OnDestroy() {
  if (!registered_) return;
  if (auto* bus = app().TryService<EventManager>())
    bus->UnRegisterClientEventListener(ClientEventType::DestroyItem2, this);
  registered_ = false;
}

void SoundManager::OnClientEventHandler(ClientEventType type, const ClientEventParams&) {
  if (type == ClientEventType::DestroyItem2) stopBg();
}

void SoundManager::playSound(Sound s) {
  int i = static_cast<int>(s);
  // The range check comes first because i indexes both soundCache and kSoundNames.
  if (i < 0 || i >= kSoundCount || !PrefManager::Instance(app()).isSoundEnable() || !audioSource) return;
  // A load that yields nothing leaves the slot null, so the next call tries again.
  if (!soundCache[i]) soundCache[i] = app().GetService<Audio>().Load(std::string(kSoundFolder) + kSoundNames[i]);
  if (soundCache[i]) audioSource->PlayOneShot(soundCache[i]);
}

void SoundManager::playBg() {
  if (!bgAudioSource) return;
  if (!bg_gameplay) bg_gameplay = app().GetService<Audio>().Load(kMusicPath);
  if (!bg_gameplay) return;
  // Asking again for music that is already playing must not restart it from the beginning.
  if (bgAudioSource->isPlaying() && bgAudioSource->clip() == bg_gameplay) return;
  bgAudioSource->Stop();
  bgAudioSource->SetClip(bg_gameplay);
  bgAudioSource->loop = true;
  bgAudioSource->Play();
}

void SoundManager::stopBg() {
  if (bgAudioSource) bgAudioSource->Stop();
}
void SoundManager::bgPause() {
  if (bgAudioSource) bgAudioSource->Pause();
}
void SoundManager::bgResume() {
  if (bgAudioSource) bgAudioSource->UnPause();
}
bool SoundManager::bgPlaying() const { return bgAudioSource && bgAudioSource->isPlaying(); }

}  // namespace pt::man
