#pragma once
// The settings tray of a main menu, the same in every game: under the gear a
// board opens and the music, sound and vibration switches slide down to
// their places one after the other (0.2, 0.3, 0.4 s, with a little
// overshoot); closing slides them back up under the gear and switches each
// off as it arrives.
#include <array>

#include "engine/object/App.h"
#include "engine/ui/RectTransform.h"

namespace pt {

struct SettingsTray {
  static constexpr std::array<float, 3> kOpenY = {-136, -254, -372};
  static constexpr float kClosedY = -4;
  static constexpr std::array<float, 3> kSeconds = {0.2f, 0.3f, 0.4f};

  using Switches = std::array<RectTransform*, 3>;  // music, sound, vibration; any may be null

  // Opens (`open` true) or closes the tray with the motion.
  static void Move(App& app, bool open, GameObject* board, const Switches& switches);
  // Closes at once: the board off, the switches off and back at (0, 0).
  static void CloseAtOnce(App& app, GameObject* board, const Switches& switches);
};

}  // namespace pt
