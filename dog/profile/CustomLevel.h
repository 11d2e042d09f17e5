#pragma once
// A level the player built in the editor, as the profile and the editor hold
// it in memory. The file format that stores one lives with the editor.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pt::dog {

struct CustomVector3 {
  float X = 0, Y = 0, Z = 0;
};

// One placed item of a custom level.
struct LevelItemInfo {
  std::string Name;        // the item template's name ("Dog", "Hive")
  CustomVector3 Position;  // world coordinates
  CustomVector3 Rotation;  // Euler angles in degrees
  CustomVector3 Scale;     // local scale; a negative x flips the item
  bool IsKinematic = false;
};

struct CustomLevel {
  CustomLevel() = default;
  explicit CustomLevel(std::string name) : Name(std::move(name)) {}

  std::string Name;                          // display name
  std::optional<std::vector<std::uint8_t>> Image;  // PNG thumbnail, 360 x 320
  std::chrono::system_clock::time_point Time{};    // moment of the last save
  std::vector<LevelItemInfo> LevelItemsInfo;       // in placement order
  bool IsValid = false;                      // no item overlapped another at the last save
  CustomVector3 CameraPosition{0, 0, -10};
  float CameraOrtho = 5;
};

// Levels are shared between the profile's list and the one being edited or played.
using CustomLevelRef = std::shared_ptr<CustomLevel>;

}  // namespace pt::dog
