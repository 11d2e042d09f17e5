#pragma once
// Integer arrays in the preference store, in the format older saves use: Base64
// of a type byte (1 = integer array) followed by little-endian 32-bit integers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"

namespace pt {
class Log;

namespace toilet {

std::string Base64Encode(std::string_view bytes);
// False for text that is not Base64.
bool Base64Decode(std::string_view text, std::string& out);

std::string EncodeIntArray(const std::vector<int>& values);
// A missing key reads as empty. A damaged text logs its error and reads as empty.
std::vector<int> GetIntArray(const PlayerPrefs& prefs, Log& log, PrefKey key);
bool SetIntArray(PlayerPrefs& prefs, PrefKey key, const std::vector<int>& values);

}  // namespace toilet
}  // namespace pt
