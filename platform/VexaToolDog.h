#pragma once
// Analytics of moving between the three games and of levels cleared in the
// dog and man games. Events go through the facade (fire and forget).
#include <string>

#include "engine/prefs/PlayerPrefs.h"

namespace pt {

class App;

namespace analytics {
inline constexpr const char* kHubToDogFromMenu = "enter_dog_from_hub_menu";
inline constexpr const char* kHubToDogFromResult = "enter_dog_from_hub_result";
inline constexpr const char* kDogToHub = "dog_back_to_hub";
inline constexpr const char* kHubToManFromMenu = "enter_man_from_hub_menu";
inline constexpr const char* kHubToManFromResult = "enter_man_from_hub_result";
inline constexpr const char* kManToHub = "man_back_to_hub";
// Followed by the count: "dog_pass_3", "man_pass_9".
inline constexpr const char* kDogPassPrefix = "dog_pass_";
inline constexpr const char* kManPassPrefix = "man_pass_";
}  // namespace analytics

class VexaToolDog {
 public:
  static constexpr PrefKey kDogPassCount{"DogPassCount"};
  static constexpr PrefKey kManPassCount{"ManPassCount"};

  static void HubToDogFromMenu_Event(App& app);
  static void HubToDogFromResult_Event(App& app);
  static void DogToHub_Event(App& app);
  static void HubToManFromMenu_Event(App& app);
  static void HubToManFromResult_Event(App& app);
  static void ManToHub_Event(App& app);

  // The dog game's win menu was shown / the man game's win dialog was shown:
  // counts the win and reports the 3rd, 6th and 9th.
  static void DogPass_Event(App& app);
  static void ManPass_Event(App& app);

  // Both counters to 0 (the facade does this when it starts).
  static void ResetPassCounters(App& app);
};

// The analytics vendor's standard event and parameter names; no game sends them.
namespace AFInAppEvents {
inline constexpr const char* LEVEL_ACHIEVED = "af_level_achieved";
inline constexpr const char* ADD_PAYMENT_INFO = "af_add_payment_info";
inline constexpr const char* ADD_TO_CART = "af_add_to_cart";
inline constexpr const char* ACHIEVEMENT_UNLOCKED = "af_achievement_unlocked";
inline constexpr const char* TUTORIAL_COMPLETION = "af_tutorial_completion";
inline constexpr const char* LOGIN = "af_login";
inline constexpr const char* COMPLETE_REGISTRATION = "af_complete_registration";
inline constexpr const char* PURCHASE = "af_purchase";
inline constexpr const char* LEVEL = "af_level";
inline constexpr const char* SCORE = "af_score";
inline constexpr const char* SUCCESS = "af_success";
inline constexpr const char* CONTENT_TYPE = "af_content_type";
inline constexpr const char* REVENUE = "af_revenue";
inline constexpr const char* CURRENCY = "af_currency";
}  // namespace AFInAppEvents

}  // namespace pt
