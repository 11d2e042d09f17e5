#pragma once
// Integer arrays in the preference store, in the format older saves of every
// game use: Base64 of a type byte (1 = integer array) followed by
// little-endian 32-bit integers. Each game keeps its arrays under its own keys.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"

namespace pt {
class Log;

std::string Base64Encode(std::string_view bytes);
// False for text that is not Base64.
bool Base64Decode(std::string_view text, std::string& out);

std::string EncodeIntArray(const std::vector<int>& values);
// Decodes the stored text of an array. False, with the reason in `error`
// ("Corrupt preference file for skinOwned"), for text that is not such an array.
bool DecodeIntArray(std::string_view key, std::string_view text, std::vector<int>& out, std::string& error);
// A missing key reads as empty. A damaged text logs its error and reads as empty.
std::vector<int> GetIntArray(const PlayerPrefs& prefs, Log& log, PrefKey key);
bool SetIntArray(PlayerPrefs& prefs, PrefKey key, const std::vector<int>& values);

}  // namespace pt
