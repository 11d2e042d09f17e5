#pragma once
// WAV files: writing the generator's samples, reading PCM files back.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pt::synth {

// A RIFF/WAVE file of 16-bit mono PCM.
std::string EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

struct DecodedWav {
  std::vector<std::int16_t> samples;  // mono (channels averaged)
  int sampleRate = 0;
};
// Reads 8- or 16-bit PCM with any number of channels; false with a reason
// for anything else or a damaged file.
bool DecodeWav(std::string_view bytes, DecodedWav& out, std::string& error);

}  // namespace pt::synth
