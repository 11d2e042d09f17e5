/*
 * Converts between samples and WAV bytes held in memory. EncodeWav writes a fixed 44-byte header
 * and then the samples; DecodeWav walks the chunks, needs the format chunk before the data chunk,
 * and mixes the channels down to one. The small Put and Get helpers work byte by byte in
 * little-endian order, so the result does not depend on the host's byte order.
 */
#include "engine/audio/synth/Wav.h"

#include <cstring>

namespace pt::synth {

namespace {

void Put16(std::string& s, std::uint32_t v) {
  s.push_back(static_cast<char>(v & 0xff));
  s.push_back(static_cast<char>((v >> 8) & 0xff));
}
void Put32(std::string& s, std::uint32_t v) {
  Put16(s, v & 0xffff);
  Put16(s, v >> 16);
}
std::uint32_t Get16(std::string_view s, std::size_t at) {
  // Goes through uint8_t because char may be signed, and a byte such as 0xF0 would otherwise
  // spread ones into the upper bits. The caller must make sure that both bytes exist.
  return static_cast<std::uint8_t>(s[at]) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at + 1])) << 8;
}
std::uint32_t Get32(std::string_view s, std::size_t at) { return Get16(s, at) | Get16(s, at + 2) << 16; }

}  // namespace

std::string EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string s;
  s.reserve(44 + dataBytes);
  s += "RIFF";
  // The size leaves out the first 8 bytes: 3 samples give 6 data bytes, 42 here and a file of 50.
  Put32(s, 36 + dataBytes);
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);  // PCM
  Put16(s, 1);  // mono
  Put32(s, static_cast<std::uint32_t>(sampleRate));
  // Bytes per second, then bytes per frame and bits per sample; one mono frame is 2 bytes.
  Put32(s, static_cast<std::uint32_t>(sampleRate) * 2);
  Put16(s, 2);
  Put16(s, 16);
  s += "data";
  Put32(s, dataBytes);
  for (std::int16_t v : samples) Put16(s, static_cast<std::uint16_t>(v));
  return s;
}

bool DecodeWav(std::string_view b, DecodedWav& out, std::string& error) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return error = "not a WAV file", false;
  int channels = 0, bits = 0;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    std::string_view id = b.substr(at, 4);
    std::size_t size = Get32(b, at + 4);
    std::size_t body = at + 8;
    // The loop condition ensures that `body` is within the buffer, so the subtraction cannot wrap.
    if (size > b.size() - body) return error = "chunk \"" + std::string(id) + "\" runs past the end of the file", false;
    if (id == "fmt ") {
      // The 16 bytes are needed because the fields read below reach up to body + 15.
      if (size < 16 || Get16(b, body) != 1) return error = "only uncompressed PCM is supported", false;
      channels = static_cast<int>(Get16(b, body + 2));
      out.sampleRate = static_cast<int>(Get32(b, body + 4));
      bits = static_cast<int>(Get16(b, body + 14));
      if (channels < 1 || channels > 8 || (bits != 8 && bits != 16) || out.sampleRate < 1000 || out.sampleRate > 192000)
        return error = "unsupported format (" + std::to_string(channels) + " channels, " + std::to_string(bits) +
                       " bits, " + std::to_string(out.sampleRate) + " Hz)",
               false;
    } else if (id == "data") {
      // Zero channels means that no format chunk was seen, and the frame size below would be 0.
      if (channels == 0) return error = "the data chunk comes before the format chunk", false;
      const std::size_t frame = static_cast<std::size_t>(channels) * (bits / 8);
      // Drops an incomplete last frame: 7 bytes of 4-byte frames give 1.
      const std::size_t frames = size / frame;
      out.samples.resize(frames);
      for (std::size_t f = 0; f < frames; ++f) {
        long sum = 0;
        for (int c = 0; c < channels; ++c) {
          std::size_t p = body + f * frame + static_cast<std::size_t>(c) * (bits / 8);
          // 8-bit samples are unsigned with silence at 128, so 0 becomes -32768 and 255 becomes
          // 32512.
          sum += bits == 8 ? (static_cast<long>(static_cast<std::uint8_t>(b[p])) - 128) * 256
                           : static_cast<std::int16_t>(Get16(b, p));
        }
        out.samples[f] = static_cast<std::int16_t>(sum / channels);
      }
      return true;
    }
    // Chunks are padded to an even length, and the pad byte is not in `size`: a chunk of 5 bytes
    // takes 6.
    at = body + size + (size & 1);
  }
  return error = "no data chunk", false;
}

}  // namespace pt::synth
