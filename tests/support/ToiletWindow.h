#pragma once
// The toilet game in the real window: what every window test that starts
// from the hub does first, and the waits a player makes in its play scenes.
#include <string>

#include "tests/support/WindowGame.h"
#include "toilet/bonus/DailyBonusMenu.h"
#include "toilet/hub/MainMenu.h"
#include "toilet/manager/FadeMenu.h"
#include "toilet/manager/GameSwitch.h"
#include "toilet/ui/UIManager.h"

namespace pt::test {

class ToiletWindowGame : public WindowGame {
 public:
  // From the loading scene to the hub with its entrance played out, its
  // daily bonus (when one is due) claimed as a player would. None, with the
  // failure reported, when a step does not happen.
  toilet::MainMenu* EnterHub() {
    using namespace toilet;
    app->scenes().LoadScene(toilet::kLoadingScene);
    if (!app->RunUntil([&] { return InScene("Hub"); }, 1200)) return Fail("the hub never opened");
    app->RunFrames(2);  // the hub's menus start
    auto* hub = app->FindObjectOfType<MainMenu>();
    if (!hub) return Fail("the hub has no main menu");
    auto* bonus = dynamic_cast<DailyBonusMenu*>(UIManager::Instance(*app).dailyBonusMenu.get());
    if (bonus && bonus->gameObject()->activeInHierarchy()) {
      app->RunFrames(60);  // its popup grows in
      auto* toggle = bonus->GetComponentInChildren<DailyToggle>(true);
      if (!toggle || !ClickOn(toggle->ObjBtnClain.get())) return Fail("the bonus's claim button");
      if (!app->RunUntil([&] { return !bonus->gameObject()->activeInHierarchy(); }, 600))
        return Fail("the bonus stayed open");
    }
    bool entered = app->RunUntil(
        [&] {
          return hub->characterRect->anchoredPosition().x == MainMenu::kCharacterToX && hub->playBtn->localScale().x == 1;
        },
        600);
    return entered ? hub : Fail("the hub's entrance never ended");
  }

  // A player waits for the level to show at `world`: the fade between levels
  // covers it (and takes every touch until it starts to lift).
  bool Shows(Vec2 world) {
    auto& ui = app->GetService<UISystem>();
    auto fading = [&] {
      if (!toilet::FadeMenu::HasInstance(*app)) return false;
      auto& fade = toilet::FadeMenu::Instance(*app).fadeMenu;
      return fade && fade->activeInHierarchy();
    };
    return RunUntil([&] { return !fading() && !ui.Raycast(Screen(world)); }, 300);
  }

 private:
  static toilet::MainMenu* Fail(const std::string& what) {
    ADD_FAILURE() << what;
    return nullptr;
  }
};

}  // namespace pt::test
