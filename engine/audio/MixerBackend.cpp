// The sound device through SDL_mixer. Each voice gets a mixer channel of its
// own that is handed out again only after the service retires the voice, so a
// late stop can never silence a sound that took over the channel.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/synth/Wav.h"

namespace pt {

namespace {

class MixerBackend final : public AudioBackend {
 public:
  MixerBackend() = default;
  ~MixerBackend() override {
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  const char* name() const override { return "SDL_mixer"; }

  void Start(VoiceId id, const AudioClip& clip, float volume, float pitch, bool loop) override {
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk) return;
    int channel = TakeChannel();
    Mix_Volume(channel, ToMixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
      free_.push_back(channel);
      return;
    }
    channels_[id] = channel;
  }
  void Stop(VoiceId id) override {
    auto it = channels_.find(id);
    if (it == channels_.end()) return;
    Mix_HaltChannel(it->second);
    free_.push_back(it->second);
    channels_.erase(it);
  }
  void Pause(VoiceId id) override {
    if (auto it = channels_.find(id); it != channels_.end()) Mix_Pause(it->second);
  }
  void Resume(VoiceId id) override {
    if (auto it = channels_.find(id); it != channels_.end()) Mix_Resume(it->second);
  }
  void SetVolume(VoiceId id, float volume) override {
    if (auto it = channels_.find(id); it != channels_.end()) Mix_Volume(it->second, ToMixVolume(volume));
  }

 private:
  static int ToMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

  int TakeChannel() {
    if (free_.empty()) {
      int have = Mix_AllocateChannels(-1);
      int want = std::max(16, have * 2);
      Mix_AllocateChannels(want);
      for (int c = want - 1; c >= have; --c) free_.push_back(c);
    }
    int c = free_.back();
    free_.pop_back();
    return c;
  }

  // A pitch plays the samples at a changed rate: the file claims rate x pitch
  // and SDL's converter resamples it to the device.
  Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch) {
    auto key = std::make_pair(&clip, static_cast<int>(std::lround(pitch * 1000)));
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    int rate = static_cast<int>(std::lround(clip.sampleRate * (key.second / 1000.0)));
    std::string wav = synth::EncodeWav(clip.samples, rate);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (chunk) chunks_[key] = chunk;
    return chunk;
  }

  std::map<VoiceId, int> channels_;
  std::vector<int> free_;
  // Clips stay alive in the Audio service's cache as long as this backend.
  std::map<std::pair<const AudioClip*, int>, Mix_Chunk*> chunks_;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenMixerBackend(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(16);
  return std::make_unique<MixerBackend>();
}

}  // namespace pt
