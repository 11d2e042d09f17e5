/*
 * Registers the dog game's UI components with the App's component registry, giving each type,
 * field and method a text name. Those names are the link to data: a panel's values and references
 * are set through the fields, and buttons or animation markers reach code through the methods.
 * InstallDogUI is the entry point and must run before content that uses these names is loaded.
 * Renaming a C++ member is harmless as long as its string stays; changing a string breaks the data
 * that uses it. Members that hold passing state, such as the HUD's countdown handle, are left out.
 */
#include "dog/ui/Install.h"

#include "dog/ui/AddMoreStarMenu2.h"
#include "dog/ui/AnimatedButton2.h"
#include "dog/ui/CanvasAdapter2.h"
#include "dog/ui/EconomyMenu2.h"
#include "dog/ui/FadeMenu2.h"
#include "dog/ui/IngameMenu2.h"
#include "dog/ui/Jumpoff2.h"
#include "dog/ui/MyLoseMenu.h"
#include "dog/ui/NoticePanel2.h"
#include "dog/ui/RatePanel2.h"
#include "dog/ui/StandInLevel2.h"
#include "dog/ui/UIElement2.h"
#include "dog/ui/UIManager2.h"
#include "dog/ui/UIMenu2.h"
#include "dog/ui/UnlockLevel2.h"
#include "dog/ui/WinMenu2.h"
#include "engine/content/Content.h"
#include "engine/object/App.h"

namespace pt::dog {

namespace {

// The pieces every dog panel is made of: the base, buttons, the canvas fit,
// the coin display, the fade, the notice and rate popups, looping animations.
void RegisterBase(ComponentRegistry& reg) {
  // The caching flag belongs to this base, and the menu types below list it again under their own
  // names, so it can be set per panel.
  reg.Register<UIMenu2>("UIMenu2").Field("canCache", &UIMenu2::canCache);
  // Press is the entry by which a click can be triggered by name; interactable comes from the
  // engine's Selectable base.
  reg.Register<AnimatedButton2>("AnimatedButton2")
      .Field("interactable", &ui::Selectable::interactable)
      .Field("onClick", &AnimatedButton2::m_OnClick)
      .Field("tf", &AnimatedButton2::tf)
      .Method("Press", &AnimatedButton2::Press);
  // These references may stay empty: Start then looks for the canvas and scaler on its own object.
  // The measured width and height are not listed because Start overwrites them.
  reg.Register<CanvasAdapter2>("CanvasAdapter2")
      .Field("canvasScaler", &CanvasAdapter2::canvasScaler)
      .Field("canvas", &CanvasAdapter2::canvas)
      .Field("scaler", &CanvasAdapter2::scaler);
  // The fields are inherited from the shared CoinCounter; EconomyMenu2 adds no data of its own.
  reg.Register<EconomyMenu2>("EconomyMenu2")
      .Field("coinText", &EconomyMenu2::coinText)
      .Field("coinImg", &EconomyMenu2::coinImg)
      .Field("coinTemplate", &EconomyMenu2::coinTemplate)
      .Field("coin_vfx", &EconomyMenu2::coin_vfx);
  // The end marker of the "FadeIn" animation calls EndFadeIn by this name. Without the entry the
  // fade would not learn that the screen is covered, and the action waiting behind it would not
  // run.
  reg.Register<TransitionUI2>("TransitionUI2")
      .Field("anim", &TransitionUI2::anim)
      .Method("EndFadeIn", &TransitionUI2::EndFadeIn);
  reg.Register<FadeMenu2>("FadeMenu2")
      .Field("fadeMenu", &FadeMenu2::fadeMenu)
      .Field("blockObj", &FadeMenu2::blockObj)
      .Field("transitionUI", &FadeMenu2::transitionUI);
  // Hide is listed so that the panel can be closed from data, with no press handler of its own.
  reg.Register<NoticePanel2>("NoticePanel2")
      .Field("canCache", &NoticePanel2::canCache)
      .Field("contentTxt", &NoticePanel2::contentTxt)
      .Field("popup", &NoticePanel2::popup)
      .Field("bg", &NoticePanel2::bg)
      .Method("Hide", &NoticePanel2::Hide);
  reg.Register<RatePanel2>("RatePanel2")
      .Field("canCache", &RatePanel2::canCache)
      .Field("stars", &RatePanel2::stars)
      .Field("scoreRate", &RatePanel2::scoreRate)
      .Field("popup", &RatePanel2::popup)
      .Field("bg", &RatePanel2::bg)
      .Method("PressedRateBtn", &RatePanel2::PressedRateBtn)
      .Method("Hide", &RatePanel2::Hide);
  // The score is a field of the star itself, so one type serves every star of the row and the data
  // tells them apart.
  reg.Register<RateStar2>("RateStar2").Field("score", &RateStar2::score).Method("Pressed", &RateStar2::Pressed);
  reg.Register<UIElement2>("UIElement2")
      .Field("duration", &UIElement2::duration)
      .Field("delay", &UIElement2::delay)
      .Field("element", &UIElement2::element)
      .Field("anim", &UIElement2::anim);
  // The ingameMenu reference set here is the one IngameMenu2::Find casts to reach the HUD. Note
  // that the name "ShowRateMenu" leads to ShowRateMenuFromScene, not to a C++ method of the same
  // name.
  reg.Register<UIManager2>("UIManager2")
      .Field("mainMenu", &UIManager2::mainMenu)
      .Field("ingameMenu", &UIManager2::ingameMenu)
      .Field("parentUI1", &UIManager2::parentUI1)
      .Field("parentUI2", &UIManager2::parentUI2)
      .Field("contentIngame", &UIManager2::contentIngame)
      .Field("economyObj", &UIManager2::economyObj)
      .Method("ShowRateMenu", &UIManager2::ShowRateMenuFromScene);
}

// The in-level HUD, the result panels and the stand-in level that drives them.
void RegisterResultPanels(ComponentRegistry& reg) {
  // The order inside starRT and barRT matters: SetStarAnchor pairs entry i with the share of
  // threshold i and skips entries that are missing. lengthProgress has to match the drawn length
  // of the bar, or the markers drift from the ink. timeCountDown is in whole seconds.
  reg.Register<IngameMenu2>("IngameMenu2")
      .Field("canCache", &IngameMenu2::canCache)
      .Field("progressImg", &IngameMenu2::progressImg)
      .Field("starRT", &IngameMenu2::starRT)
      .Field("barRT", &IngameMenu2::barRT)
      .Field("lengthProgress", &IngameMenu2::lengthProgress)
      .Field("countDownTxt", &IngameMenu2::countDownTxt)
      .Field("fillCountDown", &IngameMenu2::fillCountDown)
      .Field("levelTxt", &IngameMenu2::levelTxt)
      .Field("hintBtn", &IngameMenu2::hintBtn)
      .Field("winObj", &IngameMenu2::winObj)
      .Field("loseObj", &IngameMenu2::loseObj)
      .Field("timeCountDown", &IngameMenu2::timeCountDown)
      .Method("PressedHintBtn", &IngameMenu2::PressedHintBtn)
      .Method("PressedSettingBtn", &IngameMenu2::PressedSettingBtn)
      .Method("PressedReplayBtn", &IngameMenu2::PressedReplayBtn);
  // The coin amounts and the video factor are fields, so the rewards can be tuned in data without
  // touching code.
  reg.Register<WinMenu2>("WinMenu2")
      .Field("canCache", &WinMenu2::canCache)
      .Field("coinNewLevel", &WinMenu2::coinNewLevel)
      .Field("coinReplay", &WinMenu2::coinReplay)
      .Field("videoFactor", &WinMenu2::videoFactor)
      .Field("stars", &WinMenu2::stars)
      .Field("vfx_stars", &WinMenu2::vfx_stars)
      .Field("nextBtn", &WinMenu2::nextBtn)
      .Field("retryBtn", &WinMenu2::retryBtn)
      .Field("backBtn", &WinMenu2::backBtn)
      .Field("adsBtn", &WinMenu2::adsBtn)
      .Field("skinBtn", &WinMenu2::skinBtn)
      .Field("noticeSkin", &WinMenu2::noticeSkin)
      .Field("confettiVFX", &WinMenu2::confettiVFX)
      .Field("btnToilet", &WinMenu2::btnToilet)
      .Field("btnMan", &WinMenu2::btnMan)
      .Field("levelTxt", &WinMenu2::levelTxt)
      .Field("coinTxt", &WinMenu2::coinTxt)
      .Field("totalStarTxt", &WinMenu2::totalStarTxt)
      .Field("bg", &WinMenu2::bg)
      .Method("PressedNextBtn", &WinMenu2::PressedNextBtn)
      .Method("PressedRetryBtn", &WinMenu2::PressedRetryBtn)
      .Method("PressedBackBtn", &WinMenu2::PressedBackBtn)
      .Method("PressedSkinBtn", &WinMenu2::PressedSkinBtn)
      .Method("PressedCoinBonusAdsBtn", &WinMenu2::PressedCoinBonusAdsBtn)
      .Method("OnClickBtnToilet", &WinMenu2::OnClickBtnToilet)
      .Method("OnClickBtnMan", &WinMenu2::OnClickBtnMan);
  // This type carries no 2 in its name, and the string follows the class as it stands.
  reg.Register<MyLoseMenu>("MyLoseMenu")
      .Field("canCache", &MyLoseMenu::canCache)
      .Field("levelTxt", &MyLoseMenu::levelTxt)
      .Field("bg", &MyLoseMenu::bg)
      .Field("skipBtn", &MyLoseMenu::skipBtn)
      .Field("retryBtn", &MyLoseMenu::retryBtn)
      .Field("btnToilet", &MyLoseMenu::btnToilet)
      .Field("btnMan", &MyLoseMenu::btnMan)
      .Method("PressedSkipBtn", &MyLoseMenu::PressedSkipBtn)
      .Method("PressedRetryBtn", &MyLoseMenu::PressedRetryBtn)
      .Method("OnClickBtnToilet", &MyLoseMenu::OnClickBtnToilet)
      .Method("OnClickBtnMan", &MyLoseMenu::OnClickBtnMan);
  // Hide is bound directly as the refusal, where the chapter offers below have PressedNoThanksBtn.
  // getReward is left out because it is state of the running panel.
  reg.Register<AddMoreStarMenu2>("AddMoreStarMenu2")
      .Field("canCache", &AddMoreStarMenu2::canCache)
      .Field("stars", &AddMoreStarMenu2::stars)
      .Field("board", &AddMoreStarMenu2::board)
      .Field("bg", &AddMoreStarMenu2::bg)
      .Field("takeItBtn", &AddMoreStarMenu2::takeItBtn)
      .Field("skipBtn", &AddMoreStarMenu2::skipBtn)
      .Field("totalStarTxt", &AddMoreStarMenu2::totalStarTxt)
      .Field("skipDelay", &AddMoreStarMenu2::skipDelay)
      .Method("PressedTakeItBtn", &AddMoreStarMenu2::PressedTakeItBtn)
      .Method("Hide", &AddMoreStarMenu2::Hide);
  // Both chapter offers have the same members, so one generic lambda registers either; a field
  // added to one list reaches both. The offered chapter, id, is not listed because Show(int) sets
  // it.
  auto chapterOffer = [&reg]<class T>(const char* name) {
    reg.Register<T>(name)
        .Field("canCache", &T::canCache)
        .Field("board", &T::board)
        .Field("takeItBtn", &T::takeItBtn)
        .Field("skipBtn", &T::skipBtn)
        .Field("skipDelay", &T::skipDelay)
        .Method("PressedTakeItBtn", &T::PressedTakeItBtn)
        .Method("PressedNoThanksBtn", &T::PressedNoThanksBtn);
  };
  // T appears in no parameter and cannot be deduced, so the call operator is named in order to
  // pass the type.
  chapterOffer.template operator()<UnlockLevel2>("UnlockLevel2");
  chapterOffer.template operator()<Jumpoff2>("Jumpoff2");
  // The four methods give the level's outcomes by name, three grades of win and a loss, so plain
  // buttons can drive the result panels.
  reg.Register<StandInLevel2>("StandInLevel2")
      .Field("targetLevels", &StandInLevel2::targetLevels)
      .Field("playButtons", &StandInLevel2::playButtons)
      .Field("hintObj", &StandInLevel2::hintObj)
      .Field("loseMenuDelay", &StandInLevel2::loseMenuDelay)
      .Method("DrawThreeStars", &StandInLevel2::DrawThreeStars)
      .Method("DrawTwoStars", &StandInLevel2::DrawTwoStars)
      .Method("DrawOneStar", &StandInLevel2::DrawOneStar)
      .Method("Lose", &StandInLevel2::Lose);
}

}  // namespace

// The registry is fetched once from the App and shared by both helpers. A new dog component
// belongs in one of them; until it is registered, data cannot refer to it by name.
void InstallDogUI(App& app) {
  auto& reg = app.GetService<ComponentRegistry>();
  RegisterBase(reg);
  RegisterResultPanels(reg);
}

}  // namespace pt::dog
