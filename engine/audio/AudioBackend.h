#pragma once
// Where the voices of the Audio service are heard. The service itself keeps
// every voice's position from the clock and writes the trace, so a backend only
// mirrors starts, stops, pauses and volumes onto a device (or onto nothing).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace pt {

using VoiceId = std::uint64_t;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  virtual void Start(VoiceId, const AudioClip&, float volume, float pitch, bool loop) = 0;
  virtual void Stop(VoiceId) = 0;
  virtual void Pause(VoiceId) = 0;
  virtual void Resume(VoiceId) = 0;
  virtual void SetVolume(VoiceId, float volume) = 0;
};

// Headless runs, --mute and machines without a sound device: nothing is heard;
// the service's bookkeeping and trace lines are the whole record.
class SilentBackend final : public AudioBackend {
 public:
  const char* name() const override { return "silent"; }
  void Start(VoiceId, const AudioClip&, float, float, bool) override {}
  void Stop(VoiceId) override {}
  void Pause(VoiceId) override {}
  void Resume(VoiceId) override {}
  void SetVolume(VoiceId, float) override {}
};

// The sound device through SDL_mixer; null with a reason when there is none.
std::unique_ptr<AudioBackend> OpenMixerBackend(std::string& error);

}  // namespace pt
