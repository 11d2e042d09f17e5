#pragma once
// The Audio service: loads clips (synthesizing recipes), and runs voices — one
// sound playing from one AudioSource. Each voice's position follows the
// unscaled clock (sound keeps playing at time scale 0), so isPlaying and time
// are exact and the same with or without a device. Every start, stop, pause,
// resume and natural end is written to the trace as kind "sound".
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Fields.h"
#include "engine/object/Service.h"

namespace pt {

class App;

struct VoiceStart {
  float volume = 1;  // already multiplied by the one-shot scale; 0 when muted
  float pitch = 1;
  bool loop = false;
  bool oneShot = false;
  bool mute = false;
  std::string source;  // the object's name, for the trace
};

class Audio : public Service {
 public:
  Audio(App& app, std::unique_ptr<AudioBackend> backend);
  ~Audio() override;

  // A clip by resource path ("Audio/Sfx/Coin"), loaded once; null and one
  // log line when it is missing or its file is bad.
  AudioClipPtr Load(std::string_view resourcePath);
  AudioClipPtr Load(const AudioRef& ref) { return Load(ref.path); }

  VoiceId Start(const AudioClipPtr& clip, const VoiceStart& how);
  void Stop(VoiceId id);
  void Pause(VoiceId id);
  void Resume(VoiceId id);
  void SetVolume(VoiceId id, float volume, bool mute);
  // Sounding now: started, not paused, not past its end.
  bool IsPlaying(VoiceId id) const;
  // Exists and has not ended (playing or paused).
  bool IsAlive(VoiceId id) const;
  bool IsPaused(VoiceId id) const;
  // Seconds into the clip (wrapped for a loop).
  double Time(VoiceId id) const;

  const AudioBackend& backend() const { return *backend_; }
  std::size_t voiceCount() const { return voices_.size(); }

  // Voices past their end are retired once a frame.
  void OnLateUpdate(App&) override;

 private:
  struct Voice {
    AudioClipPtr clip;
    VoiceStart how;
    bool paused = false;
    double played = 0;     // clip seconds before the last resume
    double resumedAt = 0;  // unscaled time of the last start or resume
  };
  double Now() const;
  double Position(const Voice& v) const;
  bool Ended(const Voice& v) const;
  void TraceEvent(const char* event, VoiceId id, const Voice& v) const;
  AudioClipPtr LoadFile(std::string_view resourcePath);

  App& app_;
  std::unique_ptr<AudioBackend> backend_;
  std::map<VoiceId, Voice> voices_;
  VoiceId nextId_ = 1;
  std::unordered_map<std::string, AudioClipPtr> clips_;  // null: failed once, not retried
};

}  // namespace pt
