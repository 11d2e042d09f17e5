#pragma once
// One advertising status report from a back end, and the numbers it uses.
#include <string>

namespace pt {

struct AdParams {
  static constexpr int AD_TYPE_UNKNOW = 0;
  static constexpr int AD_TYPE_SPLASH = 1;
  static constexpr int AD_TYPE_BANNER = 2;
  static constexpr int AD_TYPE_INTERSTITIAL = 3;
  static constexpr int AD_TYPE_VIDEO = 4;
  static constexpr int AD_TYPE_NATIVE = 5;
  static constexpr int AD_TYPE_FLOAT_ICON = 6;

  static constexpr int AD_LOAD = 500;
  static constexpr int AD_LOAD_S = 501;
  static constexpr int AD_LOAD_F = 502;
  static constexpr int AD_SHOW = 503;
  static constexpr int AD_SHOW_S = 504;
  static constexpr int AD_SHOW_F = 505;
  static constexpr int AD_CLICK = 506;
  static constexpr int AD_CLOSE = 507;
  static constexpr int AD_HIDE = 508;
  static constexpr int AD_REWARD = 509;
  static constexpr int AD_SKIP = 510;

  std::string platform;  // "android" for reports from the Android bridge
  std::string adCode;
  int adSource = 0;
  int adType = AD_TYPE_UNKNOW;
  int adStatus = 0;
  std::string msg;  // the report's error text
};

}  // namespace pt
