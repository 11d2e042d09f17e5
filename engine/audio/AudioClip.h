#pragma once
// An audio clip: decoded samples with a name and an exact length. Clips come
// from the Audio service (loaded once per resource path) and are shared.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pt {

struct AudioClip {
  std::string name;  // the last part of the resource path: "Audio/Sfx/Coin" -> "Coin"
  std::string path;  // the resource path
  std::vector<std::int16_t> samples;  // mono
  int sampleRate = 44100;

  // Seconds, exactly samples / rate: code that waits for a clip's length sees
  // the same end in every backend.
  double length() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace pt
