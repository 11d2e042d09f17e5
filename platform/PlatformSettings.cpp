/*
 * Loads the platform settings from a JSON file into a struct that already holds the defaults. Each
 * field is validated before it is stored; a bad one adds a text to the error list without stopping
 * the fields after it, but an unreadable file or a root that is not an object ends the reading.
 */
#include "platform/PlatformSettings.h"

#include <filesystem>

#include "engine/content/Json.h"

namespace pt {

namespace {

struct Reader {
  const std::string& file;
  std::vector<std::string>& errors;

  void Fail(const std::string& path, const std::string& reason) { errors.push_back(file + ": " + path + ": " + reason); }

  template <class T, class Check>
  void Read(const json& obj, const char* name, const std::string& base, T& out, Check valid, const char* expected) {
    auto it = obj.find(name);
    // An absent field is not an error, so a file may name only what it changes.
    if (it == obj.end()) return;
    std::string path = JsonPathJoin(base, name);
    if (!valid(*it)) return Fail(path, std::string("expected ") + expected);
    out = it->get<T>();
  }
};

}  // namespace

void ReadPlatformSettings(const std::string& path, PlatformSettings& out, std::vector<std::string>& errors) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  json root;
  std::string error;
  if (!ReadJsonFile(path, root, error, JsonLimits{1u << 20, 16})) return errors.push_back(path + ": " + error);
  Reader r{path, errors};
  if (!root.is_object()) return r.Fail("", "expected an object");

  if (auto it = root.find("channel"); it != root.end()) {
    // A channel that is not a string, such as 3, fails the same way as an unknown name.
    auto channel = it->is_string() ? ChannelFromName(it->get<std::string>()) : std::nullopt;
    if (!channel) r.Fail("/channel", "expected one of " + ChannelNameList());
    else out.channel = *channel, out.channelChosen = true;
  }
  auto sim = root.find("simulator");
  if (sim == root.end()) return;
  if (!sim->is_object()) return r.Fail("/simulator", "expected an object");
  auto& o = out.simulator;
  auto isBool = [](const json& j) { return j.is_boolean(); };
  r.Read(*sim, "videoReady", "/simulator", o.videoReady, isBool, "true or false");
  r.Read(*sim, "intersReady", "/simulator", o.intersReady, isBool, "true or false");
  r.Read(*sim, "network", "/simulator", o.network, isBool, "true or false");
  r.Read(*sim, "loginSucceeds", "/simulator", o.loginSucceeds, isBool, "true or false");
  // The type test comes first because get on a non-number throws. 5 passes, while 5.0 is held as
  // floating point and is refused, as is -2.
  r.Read(
      *sim, "autoAnswerFrames", "/simulator", o.autoAnswerFrames,
      [](const json& j) { return j.is_number_integer() && j.get<long long>() >= -1 && j.get<long long>() <= 1'000'000; },
      "an integer from -1 to 1000000");
  // Any text of up to 16 bytes passes, including one that is neither "1" nor "0".
  r.Read(
      *sim, "autoAnswerCode", "/simulator", o.autoAnswerCode,
      [](const json& j) { return j.is_string() && j.get<std::string>().size() <= 16; }, "a short text such as \"1\" or \"0\"");
  // Both 15 and 0.5 pass; 0 and 601 do not.
  r.Read(
      *sim, "videoSeconds", "/simulator", o.videoSeconds,
      [](const json& j) { return j.is_number() && j.get<double>() > 0 && j.get<double>() <= 600; },
      "a number of seconds above 0 and at most 600");
}

}  // namespace pt
