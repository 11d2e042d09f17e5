#pragma once
// Which back end a run uses and how the phone-side simulator behaves. Read
// from the settings file platform.json of the data folder; --channel on the
// command line overrides its channel.
//
//   {"channel": "XiaoMi",
//    "simulator": {"videoReady": true, "intersReady": true, "network": true,
//                  "autoAnswerFrames": -1, "autoAnswerCode": "1",
//                  "videoSeconds": 15, "loginSucceeds": true}}
#include <string>
#include <vector>

#include "platform/GameSetting.h"

namespace pt {

struct SimulatorOptions {
  bool videoReady = true;       // getVideoFlag / getHiddenVideoFlag
  bool intersReady = true;      // getIntersFlag / getNativeIntersFlag / getBigNativeFlag
  bool network = true;          // whether the device has a network
  int autoAnswerFrames = -1;    // >= 0: an advert waiting for the player is answered after this many frames
  std::string autoAnswerCode = "1";  // what an auto-answered rewarded video answers ("1" watched, "0" closed)
  float videoSeconds = 15;      // the video's countdown in real seconds; at 0 it counts as watched
  bool loginSucceeds = true;
};

struct PlatformSettings {
  static constexpr const char* kFileName = "platform.json";
  // The desktop build has no advertising unless told otherwise.
  ChannelType channel = ChannelType::NoAd;
  bool channelChosen = false;  // named by the settings file or the command line
  SimulatorOptions simulator;
};

// Reads `path` into `out`. A missing file leaves the defaults and is no error.
// Every bad field is reported as "file: /json/path: reason" in `errors` and
// keeps its default; the other fields still apply.
void ReadPlatformSettings(const std::string& path, PlatformSettings& out, std::vector<std::string>& errors);

}  // namespace pt
