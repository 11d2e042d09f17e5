/*
 * Hooks the toilet game's interface into the app's two shared services. It first adds a checker
 * for the game's text files, then registers the menu classes with the component registry. Each
 * registration ties a string to a C++ member, so code that knows only the string can reach the
 * field or method. Nothing is created or shown here, and the names can be looked up only after
 * this function has run.
 */
#include "toilet/ui/Install.h"

#include "engine/content/Content.h"
#include "engine/object/App.h"
#include "toilet/ui/AnimatedButton.h"
#include "engine/content/ContentCheck.h"
#include "toilet/ui/EconomyMenu.h"
#include "toilet/ui/EndMenus.h"
#include "toilet/ui/GameText.h"
#include "toilet/ui/IngameMenu.h"
#include "toilet/ui/UIManager.h"

namespace pt::toilet {

void InstallToiletUI(App& app) {
  // The lambda captures nothing and takes all it needs as parameters, so it can still be called
  // after this function has returned.
  app.GetService<ContentCheckers>().Add(
      kGameTextPath, ".json", [](App&, const std::string& file, const std::string&, std::vector<ContentError>& errors) {
        json doc;
        std::string err;
        // A file that can't be read or parsed adds one error with the reader's message and skips
        // CheckGameTexts, which would otherwise judge an unusable document.
        if (!ReadJsonFile(file, doc, err)) errors.push_back({file, "", err});
        else CheckGameTexts(doc, file, errors);
      });
  // Held by reference, so the entries land in the app's own registry and not in a local copy.
  auto& reg = app.GetService<ComponentRegistry>();
  reg.Register<UIMenu>("UIMenu").Field("canCache", &UIMenu::canCache);
  // The string and the member can differ: "onClick" reaches m_OnClick, and "interactable" reaches
  // a member of ui::Selectable. Renaming a member therefore needs a change only on the right-hand
  // side, while changing a string breaks whatever looks it up.
  reg.Register<AnimatedButton>("AnimatedButton")
      .Field("interactable", &ui::Selectable::interactable)
      .Field("onClick", &AnimatedButton::m_OnClick)
      .Field("tf", &AnimatedButton::tf)
      .Method("Press", &AnimatedButton::Press);
  // canCache is inherited, but is listed under this type too. The in-class defaults, such as 6 for
  // timeCountDown and 50 for videoCoins, hold until something sets these fields.
  reg.Register<IngameMenu>("IngameMenu")
      .Field("canCache", &IngameMenu::canCache)
      .Field("countDownTxt", &IngameMenu::countDownTxt)
      .Field("levelTxt", &IngameMenu::levelTxt)
      .Field("hintBtn", &IngameMenu::hintBtn)
      .Field("coinBtn", &IngameMenu::coinBtn)
      .Field("adsObj", &IngameMenu::adsObj)
      .Field("objSkipBtn", &IngameMenu::objSkipBtn)
      .Field("timeCountDown", &IngameMenu::timeCountDown)
      .Field("videoCoins", &IngameMenu::videoCoins)
      .Method("PressedHintBtn", &IngameMenu::PressedHintBtn)
      .Method("PressedSkipBtn", &IngameMenu::PressedSkipBtn)
      .Method("PressedHomeBtn", &IngameMenu::PressedHomeBtn)
      .Method("PressedReplayBtn", &IngameMenu::PressedReplayBtn)
      .Method("PressedCoinBonusAdsBtn", &IngameMenu::PressedCoinBonusAdsBtn);
  reg.Register<WinMenu>("WinMenu")
      .Field("bg", &WinMenu::bg)
      .Field("levelTxt", &WinMenu::levelTxt)
      .Field("coinTxt", &WinMenu::coinTxt)
      .Field("adsBtn", &WinMenu::adsBtn)
      .Field("btnDog", &WinMenu::btnDog)
      .Field("btnMan", &WinMenu::btnMan)
      .Field("nextBtn", &WinMenu::nextBtn)
      .Field("retryBtn", &WinMenu::retryBtn)
      .Field("backBtn", &WinMenu::backBtn)
      .Field("content", &WinMenu::content)
      .Field("contentImg", &WinMenu::contentImg)
      .Field("confettiVFX", &WinMenu::confettiVFX)
      .Field("videoFactor", &WinMenu::videoFactor)
      .Method("PressedNextBtn", &WinMenu::PressedNextBtn)
      .Method("PressedRetryBtn", &WinMenu::PressedRetryBtn)
      .Method("PressedBackBtn", &WinMenu::PressedBackBtn)
      .Method("PressedSkinBtn", &WinMenu::PressedSkinBtn)
      .Method("PressedCoinBonusAdsBtn", &WinMenu::PressedCoinBonusAdsBtn)
      .Method("OnClickBtnDog", &WinMenu::OnClickBtnDog)
      .Method("OnClickBtnMan", &WinMenu::OnClickBtnMan);
  // The names are close to WinMenu's but not the same: here it is replayBtn with PressedReplayBtn,
  // not retryBtn with PressedRetryBtn, and skipping goes through PressedSkipBtn.
  reg.Register<LoseMenu>("LoseMenu")
      .Field("btnDog", &LoseMenu::btnDog)
      .Field("btnMan", &LoseMenu::btnMan)
      .Field("levelTxt", &LoseMenu::levelTxt)
      .Field("bg", &LoseMenu::bg)
      .Field("nextBtn", &LoseMenu::nextBtn)
      .Field("replayBtn", &LoseMenu::replayBtn)
      .Field("backBtn", &LoseMenu::backBtn)
      .Field("content", &LoseMenu::content)
      .Field("contentImg", &LoseMenu::contentImg)
      .Method("PressedReplayBtn", &LoseMenu::PressedReplayBtn)
      .Method("PressedSkipBtn", &LoseMenu::PressedSkipBtn)
      .Method("PressedBackBtn", &LoseMenu::PressedBackBtn)
      .Method("OnClickBtnDog", &LoseMenu::OnClickBtnDog)
      .Method("OnClickBtnMan", &LoseMenu::OnClickBtnMan);
  // The slots for panels made on demand, such as winMenu or noticeMenu, are not registered, since
  // Panel() fills them on first use. The two parents are, because new panels are placed under
  // them.
  reg.Register<UIManager>("UIManager")
      .Field("canDestroyOnLoad", &UIManager::canDestroyOnLoad)
      .Field("mainMenu", &UIManager::mainMenu)
      .Field("ingameMenu", &UIManager::ingameMenu)
      .Field("parentUI1", &UIManager::parentUI1)
      .Field("parentUI2", &UIManager::parentUI2);
  reg.Register<EconomyMenu>("EconomyMenu")
      .Field("coinText", &EconomyMenu::coinText)
      .Field("coinImg", &EconomyMenu::coinImg)
      .Field("coinTemplate", &EconomyMenu::coinTemplate)
      .Field("coin_vfx", &EconomyMenu::coin_vfx);
}

}  // namespace pt::toilet
