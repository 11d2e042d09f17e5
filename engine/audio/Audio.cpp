/*
 * Turns resource paths into cached clips and tracks each started clip as a voice in a map keyed by
 * id. A voice's position is worked out on demand from the seconds banked at its last pause plus
 * the clock time since it resumed, and the end test and the trace build on that. The backend is
 * told of changes but never asked for a position. Calls with an unknown or retired id do nothing,
 * or return false or zero, so callers may hold on to old ids.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/synth/Synth.h"
#include "engine/audio/synth/Wav.h"
#include "engine/content/Resources.h"
#include "engine/object/App.h"

namespace pt {

Audio::Audio(App& app, std::unique_ptr<AudioBackend> backend) : app_(app), backend_(std::move(backend)) {
  // A null backend is replaced here, so the other methods can use backend_ without checking it.
  if (!backend_) backend_ = std::make_unique<SilentBackend>();
}

Audio::~Audio() {
  for (auto& [id, v] : voices_) backend_->Stop(id);
}

AudioClipPtr Audio::Load(std::string_view resourcePath) {
  // An empty path means no clip was named: it is neither logged nor cached.
  if (resourcePath.empty()) return nullptr;
  auto it = clips_.find(std::string(resourcePath));
  if (it != clips_.end()) return it->second;
  AudioClipPtr clip = LoadFile(resourcePath);
  clips_.emplace(std::string(resourcePath), clip);
  return clip;
}

AudioClipPtr Audio::LoadFile(std::string_view resourcePath) {
  auto* res = app_.TryService<Resources>();
  auto file = res ? res->Resolve(resourcePath, kAudioResource) : std::nullopt;
  if (!file) {
    app_.log().Warn("audio: no clip \"{}\"", resourcePath);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->path = std::string(resourcePath);
  clip->name = std::filesystem::path(clip->path).filename().string();
  std::string ext = file->extension().string();
  if (ext == ".json") {
    synth::Recipe recipe;
    std::vector<ContentError> errors;
    if (!synth::LoadRecipeFile(file->string(), recipe, errors)) {
      for (auto& e : errors) app_.log().Error("audio: {}", e.ToString());
      return nullptr;
    }
    // A recipe is rendered in full at load time, so its first Load carries the synthesis cost and
    // later starts only reuse the samples.
    clip->samples = synth::Render(recipe);
    clip->sampleRate = synth::kSampleRate;
  } else if (ext == ".wav") {
    std::string bytes, error;
    synth::DecodedWav wav;
    // Decoding runs only if the read succeeded, so error describes whichever step failed first.
    if (!ReadFileBytes(file->string(), bytes, error) || !synth::DecodeWav(bytes, wav, error)) {
      app_.log().Error("audio: {}: {}", file->string(), error);
      return nullptr;
    }
    clip->samples = std::move(wav.samples);
    clip->sampleRate = wav.sampleRate;
  } else {
    app_.log().Error("audio: {}: only recipes (.json) and PCM .wav files can be played", file->string());
    return nullptr;
  }
  return clip;
}

double Audio::Now() const { return app_.time().unscaledTimeAsDouble(); }

// Clock time counts at the voice's pitch. With 2 seconds banked, resumed at 10 and now 13 at pitch
// 1.5, the position is 2 + 3 * 1.5 = 6.5. The value is not wrapped or capped here; Time does that.
double Audio::Position(const Voice& v) const {
  return v.played + (v.paused ? 0.0 : (Now() - v.resumedAt) * v.how.pitch);
}

// The small tolerance keeps floating-point rounding from holding a voice one frame past its end. A
// loop never ends by itself.
bool Audio::Ended(const Voice& v) const { return !v.how.loop && Position(v) >= v.clip->length() - 1e-9; }

void Audio::TraceEvent(const char* event, VoiceId id, const Voice& v) const {
  auto round4 = [](double x) { return std::round(x * 10000.0) / 10000.0; };
  nlohmann::json line = {{"event", event},   {"clip", v.clip->name},   {"volume", round4(v.how.volume)},
                         {"loop", v.how.loop}, {"oneShot", v.how.oneShot}, {"source", v.how.source},
                         {"voice", id}};
  if (v.how.pitch != 1) line["pitch"] = round4(v.how.pitch);
  if (v.how.mute) line["mute"] = true;
  // Time looks the voice up by id, so it must still be in voices_ here; callers trace before they
  // erase.
  if (std::string_view(event) != "start") line["at"] = round4(Time(id));
  app_.trace().Write("sound", line);
}

// Returns 0 when there is nothing to play. Real ids count up from 1, so 0 can stand for "no
// voice".
VoiceId Audio::Start(const AudioClipPtr& clip, const VoiceStart& how) {
  if (!clip || clip->samples.empty()) return 0;
  VoiceId id = nextId_++;
  Voice v{clip, how, false, 0, Now()};
  // The lower limit keeps the position moving forward, so a voice that does not loop reaches its
  // end. Clock and backend share the clamped value: pitch 0 becomes 0.05, and a 1 second clip
  // lasts 20 seconds.
  v.how.pitch = std::clamp(how.pitch, 0.05f, 3.0f);
  auto& stored = voices_.emplace(id, std::move(v)).first->second;
  backend_->Start(id, *clip, how.mute ? 0.0f : how.volume, stored.how.pitch, how.loop);
  TraceEvent("start", id, stored);
  return id;
}

void Audio::Stop(VoiceId id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  // A voice that ran out but has not been retired yet is traced as a natural end, even though a
  // Stop call removes it.
  TraceEvent(Ended(it->second) ? "end" : "stop", id, it->second);
  backend_->Stop(id);
  voices_.erase(it);
}

void Audio::Pause(VoiceId id) {
  auto it = voices_.find(id);
  if (it == voices_.end() || it->second.paused || Ended(it->second)) return;
  Voice& v = it->second;
  // Must come before the flag is set: once paused, Position returns only the banked seconds, and
  // the time since the last resume would be lost.
  v.played = Position(v);
  v.paused = true;
  backend_->Pause(id);
  TraceEvent("pause", id, v);
}

void Audio::Resume(VoiceId id) {
  auto it = voices_.find(id);
  if (it == voices_.end() || !it->second.paused) return;
  Voice& v = it->second;
  v.paused = false;
  // Restarting the reference time leaves the paused stretch out of the position.
  v.resumedAt = Now();
  backend_->Resume(id);
  TraceEvent("resume", id, v);
}

void Audio::SetVolume(VoiceId id, float volume, bool mute) {
  auto it = voices_.find(id);
  if (it == voices_.end() || (it->second.how.volume == volume && it->second.how.mute == mute)) return;
  // The real volume is kept even while muted, and only the backend gets 0, so unmuting needs no
  // other record of it.
  it->second.how.volume = volume;
  it->second.how.mute = mute;
  backend_->SetVolume(id, mute ? 0.0f : volume);
}

bool Audio::IsAlive(VoiceId id) const {
  auto it = voices_.find(id);
  return it != voices_.end() && !Ended(it->second);
}

bool Audio::IsPlaying(VoiceId id) const {
  auto it = voices_.find(id);
  return it != voices_.end() && !it->second.paused && !Ended(it->second);
}

bool Audio::IsPaused(VoiceId id) const {
  auto it = voices_.find(id);
  return it != voices_.end() && it->second.paused;
}

double Audio::Time(VoiceId id) const {
  auto it = voices_.find(id);
  if (it == voices_.end()) return 0;
  const Voice& v = it->second;
  double length = v.clip->length();
  double p = Position(v);
  // A 2 second loop at position 5 reports 1; without looping it would report 2, the clip's length.
  return v.how.loop ? std::fmod(p, length) : std::min(p, length);
}

void Audio::OnLateUpdate(App&) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (Ended(it->second)) {
      TraceEvent("end", it->first, it->second);
      backend_->Stop(it->first);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace pt
