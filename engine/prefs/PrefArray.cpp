/*
 * Turns a list of ints into one text preference and back. SetIntArray packs a type byte and four
 * bytes per value, encodes them as Base64 and stores the text with SetString. GetIntArray runs the
 * steps in reverse, checking length and type byte before the values are rebuilt; a decoding
 * failure is logged with the key and gives an empty vector.
 */
#include "engine/prefs/PrefArray.h"

#include <fmt/format.h>

#include "engine/object/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace pt {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr unsigned char kIntArrayType = 1;

int DecodeChar(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    // One leftover byte ends in "==" and two end in "=", so the length is always a multiple of
    // four.
    out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

// Collects six bits per character in acc and emits a byte once eight are waiting: "TWE=" holds 18
// bits, which give "Ma" and leave two that are dropped.
bool Base64Decode(std::string_view text, std::string& out) {
  out.clear();
  std::uint32_t acc = 0;
  int bits = 0, pad = 0;
  for (char c : text) {
    if (c == '=') {
      ++pad;
      continue;
    }
    if (c == '\n' || c == '\r' || c == ' ') continue;
    if (pad) return false;  // data after padding
    int v = DecodeChar(c);
    if (v < 0) return false;
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((acc >> bits) & 0xFF));
    }
  }
  return pad <= 2;
}

std::string EncodeIntArray(const std::vector<int>& values) {
  // An empty array still has its type byte and is stored as "AQ==", while {1} becomes "AQEAAAA=".
  std::string bytes(1, static_cast<char>(kIntArrayType));
  for (int v : values) {
    auto u = static_cast<std::uint32_t>(v);
    for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>((u >> (8 * b)) & 0xFF));  // little-endian on any host
  }
  return Base64Encode(bytes);
}

bool DecodeIntArray(std::string_view key, std::string_view text, std::vector<int>& out, std::string& error) {
  out.clear();
  std::string bytes;
  // An array takes 1 + 4n bytes: five bytes hold one value, seven are refused. Testing for empty
  // first keeps size() - 1 from wrapping around.
  if (!Base64Decode(text, bytes) || bytes.empty() || (bytes.size() - 1) % 4 != 0) {
    error = fmt::format("Corrupt preference file for {}", key);
    return false;
  }
  if (static_cast<unsigned char>(bytes[0]) != kIntArrayType) {
    error = fmt::format("{} is not a Int32 array", key);
    return false;
  }
  for (std::size_t i = 1; i + 3 < bytes.size(); i += 4) {
    std::uint32_t u = 0;
    for (int b = 0; b < 4; ++b) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + b])) << (8 * b);
    out.push_back(static_cast<int>(u));
  }
  return true;
}

std::vector<int> GetIntArray(const PlayerPrefs& prefs, Log& log, PrefKey name) {
  if (!prefs.HasKey(name)) return {};
  std::vector<int> out;
  std::string error;
  // A key holding a number yields the empty default from GetString and is reported as corrupt.
  if (!DecodeIntArray(name.str(), prefs.GetString(name), out, error)) {
    log.Error("{}", error);
    return {};
  }
  return out;
}

bool SetIntArray(PlayerPrefs& prefs, PrefKey key, const std::vector<int>& values) {
  return prefs.SetString(key, EncodeIntArray(values));
}

}  // namespace pt
