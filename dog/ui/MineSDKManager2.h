#pragma once
// The dog game's thin wrapper over the platform-services facade
// (platform/SDKManager.h): one object, created on first use, whose calls the
// dog menus make at their moments. Whether an advertisement really shows
// (frequency caps, the ads switch) is the facade's decision.
#include <functional>
#include <string>

#include "engine/object/App.h"

namespace pt::dog {

class MineSDKManager2 : public Component {
 public:
  static constexpr const char* kClassName = "MineSDKManager2";
  // The placement id the dog game passes for every banner.
  static constexpr const char* kBannerId = "0";

  // The live wrapper, created on a persistent object when there is none.
  static MineSDKManager2& Get(App& app);

  void ShowBanner(const std::string& id);
  void ShowInters();
  void ShowBigNative();
  // `reward` runs when the player has earned it; a video not watched to the end does nothing.
  void ShowReward(std::function<void()> reward);
  void ShowHiddenVideo(std::function<void()> reward);
  void ShowSplash();
  // The floating icon is not used by the dog game: both do nothing.
  void ShowFloatIcon(float x, float y);
  void HidenFloatIcon();
};

}  // namespace pt::dog
