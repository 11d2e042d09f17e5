/*
 * Maps an ad type to the address of its hook; a non-null address may still hold an unset hook, so
 * callers test both before calling.
 */
#include "platform/SDKInterface.h"

namespace pt {

SDKInterface::StatusHook* SDKInterface::StatusHookFor(int adType) {
  switch (adType) {
    case AdParams::AD_TYPE_SPLASH: return &OnSplashResult;
    case AdParams::AD_TYPE_BANNER: return &OnBannerResult;
    case AdParams::AD_TYPE_INTERSTITIAL: return &OnIntersResult;
    case AdParams::AD_TYPE_VIDEO: return &OnVideoResult;
    case AdParams::AD_TYPE_NATIVE: return &OnNativeResult;
    case AdParams::AD_TYPE_FLOAT_ICON: return &OnFloatIconResult;
    default: return nullptr;
  }
}

}  // namespace pt
