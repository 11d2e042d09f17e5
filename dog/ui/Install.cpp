#include "dog/ui/Install.h"

#include "dog/ui/AddMoreStarMenu2.h"
#include "dog/ui/AnimatedButton2.h"
#include "dog/ui/CanvasAdapter2.h"
#include "dog/ui/ChapterMenu2.h"
#include "dog/ui/DailyBonusMenu2.h"
#include "dog/ui/EconomyMenu2.h"
#include "dog/ui/FadeMenu2.h"
#include "dog/ui/IngameMenu2.h"
#include "dog/ui/Jumpoff2.h"
#include "dog/ui/LevelMenu2.h"
#include "dog/ui/ListPieces2.h"
#include "dog/ui/MainMenu2.h"
#include "dog/ui/MyLoseMenu.h"
#include "dog/ui/NoticePanel2.h"
#include "dog/ui/RatePanel2.h"
#include "dog/ui/ShopSkinMenu2.h"
#include "dog/ui/StandInLevel2.h"
#include "dog/ui/TrySkinMenu2.h"
#include "dog/ui/UIElement2.h"
#include "dog/ui/UIManager2.h"
#include "dog/ui/UIMenu2.h"
#include "dog/ui/UnlockLevel2.h"
#include "dog/ui/WinMenu2.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/object/App.h"

namespace pt::dog {

namespace {

// The pieces every dog panel is made of: the base, buttons, the canvas fit,
// the coin display, the fade, the notice and rate popups, looping animations.
void RegisterBase(ComponentRegistry& reg) {
  reg.Register<UIMenu2>("UIMenu2").Field("canCache", &UIMenu2::canCache);
  reg.Register<AnimatedButton2>("AnimatedButton2")
      .Field("interactable", &ui::Selectable::interactable)
      .Field("onClick", &AnimatedButton2::m_OnClick)
      .Field("tf", &AnimatedButton2::tf)
      .Method("Press", &AnimatedButton2::Press);
  reg.Register<CanvasAdapter2>("CanvasAdapter2")
      .Field("canvasScaler", &CanvasAdapter2::canvasScaler)
      .Field("canvas", &CanvasAdapter2::canvas)
      .Field("scaler", &CanvasAdapter2::scaler);
  reg.Register<EconomyMenu2>("EconomyMenu2")
      .Field("coinText", &EconomyMenu2::coinText)
      .Field("coinImg", &EconomyMenu2::coinImg)
      .Field("coinTemplate", &EconomyMenu2::coinTemplate)
      .Field("coin_vfx", &EconomyMenu2::coin_vfx);
  reg.Register<TransitionUI2>("TransitionUI2")
      .Field("anim", &TransitionUI2::anim)
      .Method("EndFadeIn", &TransitionUI2::EndFadeIn);
  reg.Register<FadeMenu2>("FadeMenu2")
      .Field("fadeMenu", &FadeMenu2::fadeMenu)
      .Field("blockObj", &FadeMenu2::blockObj)
      .Field("transitionUI", &FadeMenu2::transitionUI);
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
  reg.Register<RateStar2>("RateStar2").Field("score", &RateStar2::score).Method("Pressed", &RateStar2::Pressed);
  reg.Register<UIElement2>("UIElement2")
      .Field("duration", &UIElement2::duration)
      .Field("delay", &UIElement2::delay)
      .Field("element", &UIElement2::element)
      .Field("anim", &UIElement2::anim);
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
  chapterOffer.template operator()<UnlockLevel2>("UnlockLevel2");
  chapterOffer.template operator()<Jumpoff2>("Jumpoff2");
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

// The chapter list and the level list with their entries.
void RegisterLists(ComponentRegistry& reg) {
  reg.Register<ChapterUI2>("ChapterUI2")
      .Field("chapterTxt", &ChapterUI2::chapterTxt)
      .Field("starTxt", &ChapterUI2::starTxt)
      .Field("starToUnlockTxt", &ChapterUI2::starToUnlockTxt)
      .Field("icon", &ChapterUI2::icon)
      .Field("lockObj", &ChapterUI2::lockObj)
      .Field("unlockObj", &ChapterUI2::unlockObj)
      .Method("PressedBtn", &ChapterUI2::PressedBtn);
  reg.Register<ChapterMenu2>("ChapterMenu2")
      .Field("canCache", &ChapterMenu2::canCache)
      .Field("totalStarTxt", &ChapterMenu2::totalStarTxt)
      .Field("content", &ChapterMenu2::content)
      .Field("chapterUI", &ChapterMenu2::chapterUI)
      .Field("parentChapterUI", &ChapterMenu2::parentChapterUI)
      .Method("Show", &ChapterMenu2::Show)
      .Method("Hide", &ChapterMenu2::Hide)
      .Method("PressedBackBtn", &ChapterMenu2::PressedBackBtn);
  reg.Register<LevelUI2>("LevelUI2")
      .Field("levelTxt", &LevelUI2::levelTxt)
      .Field("icon", &LevelUI2::icon)
      .Field("stars", &LevelUI2::stars)
      .Field("lockObj", &LevelUI2::lockObj)
      .Method("PressedBtn", &LevelUI2::PressedBtn);
  reg.Register<LevelMenu2>("LevelMenu2")
      .Field("canCache", &LevelMenu2::canCache)
      .Field("curChapter", &LevelMenu2::curChapter)
      .Field("progressTotalStarTxt", &LevelMenu2::progressTotalStarTxt)
      .Field("progressChapterTxt", &LevelMenu2::progressChapterTxt)
      .Field("progressLevelTxt", &LevelMenu2::progressLevelTxt)
      .Field("progressLevelImg", &LevelMenu2::progressLevelImg)
      .Field("progressChapterStarTxt", &LevelMenu2::progressChapterStarTxt)
      .Field("progressChapterStarImg", &LevelMenu2::progressChapterStarImg)
      .Field("levelUI", &LevelMenu2::levelUI)
      .Field("parentLevelUI", &LevelMenu2::parentLevelUI)
      .Method("Show", &LevelMenu2::Show)
      .Method("Hide", &LevelMenu2::Hide)
      .Method("PressedBackBtn", &LevelMenu2::PressedBackBtn);
}

// The list entries show level pictures the code names by number: an entry
// template is reported when one of the fifty is missing.
void CheckLevelIcons(App& app) {
  if (!app.TryService<ContentCheckers>()) app.AddService<ContentCheckers>();
  auto check = [](App& a, const TemplateNode&, const TemplateComponent& c, std::vector<ContentError>& errors) {
    std::vector<int> missing = MissingLevelIcons(a);
    if (missing.empty()) return;
    std::string list;
    for (int n : missing) list += (list.empty() ? "" : ", ") + LevelIconPath(n);
    errors.push_back({c.file, c.jsonPath, "the level pictures " + list + " are missing (tools/art/dog_level_icons.py)"});
  };
  auto& checkers = app.GetService<ContentCheckers>();
  checkers.AddComponentCheck("ChapterUI2", check);
  checkers.AddComponentCheck("LevelUI2", check);
}

// The skin shop with its cards and the try-skin offer.
void RegisterSkins(ComponentRegistry& reg) {
  reg.Register<ItemUI2>("ItemUI2")
      .Field("priceTxt", &ItemUI2::priceTxt)
      .Field("buyCoinObj", &ItemUI2::buyCoinObj)
      .Field("useObj", &ItemUI2::useObj)
      .Field("usedObj", &ItemUI2::usedObj)
      .Field("noticeObj", &ItemUI2::noticeObj)
      .Field("skeletonGraphic", &ItemUI2::skeletonGraphic)
      .Field("vfx", &ItemUI2::vfx)
      .Method("PressedBuyBtn", &ItemUI2::PressedBuyBtn)
      .Method("PressedUseBtn", &ItemUI2::PressedUseBtn);
  reg.Register<ShopSkinMenu2>("ShopSkinMenu2")
      .Field("canCache", &ShopSkinMenu2::canCache)
      .Field("eTabSkin", &ShopSkinMenu2::eTabSkin)
      .Field("adsBtn", &ShopSkinMenu2::adsBtn)
      .Field("itemUI", &ShopSkinMenu2::itemUI)
      .Field("parentItemUI", &ShopSkinMenu2::parentItemUI)
      .Field("videoCoins", &ShopSkinMenu2::videoCoins)
      .Method("Show", &ShopSkinMenu2::Show)
      .Method("Hide", &ShopSkinMenu2::Hide)
      .Method("PressedAdsBtn", &ShopSkinMenu2::PressedAdsBtn);
  reg.Register<TrySkinMenu2>("TrySkinMenu2")
      .Field("canCache", &TrySkinMenu2::canCache)
      .Field("eTabSkin", &TrySkinMenu2::eTabSkin)
      .Field("typeSkinBonus", &TrySkinMenu2::typeSkinBonus)
      .Field("skeletonGraphic", &TrySkinMenu2::skeletonGraphic)
      .Field("board", &TrySkinMenu2::board)
      .Field("bg", &TrySkinMenu2::bg)
      .Field("takeItBtn", &TrySkinMenu2::takeItBtn)
      .Field("skipBtn", &TrySkinMenu2::skipBtn)
      .Method("PressedTakeItBtn", &TrySkinMenu2::PressedTakeItBtn)
      .Method("PressedNoThankBtn", &TrySkinMenu2::PressedNoThankBtn)
      .Method("Hide", &TrySkinMenu2::Hide);
}

// The seven-day bonus and its day cards.
void RegisterDailyBonus(ComponentRegistry& reg) {
  reg.Register<DayUI2>("DayUI2").Field("checkedObj", &DayUI2::checkedObj).Field("currentObj", &DayUI2::currentObj);
  reg.Register<DailyBonusMenu2>("DailyBonusMenu2")
      .Field("canCache", &DailyBonusMenu2::canCache)
      .Field("dayUIs", &DailyBonusMenu2::dayUIs)
      .Field("bg", &DailyBonusMenu2::bg)
      .Field("popup", &DailyBonusMenu2::popup)
      .Field("blockUI", &DailyBonusMenu2::blockUI)
      .Field("vfx_collect", &DailyBonusMenu2::vfx_collect)
      .Field("rewards", &DailyBonusMenu2::rewards)
      .Field("lastDaySkin", &DailyBonusMenu2::lastDaySkin)
      .Method("Show", &DailyBonusMenu2::Show)
      .Method("Hide", &DailyBonusMenu2::Hide)
      .Method("PressedClaimBtn", &DailyBonusMenu2::PressedClaimBtn);
}

// The main menu of the gameplay scene.
void RegisterMainMenu(ComponentRegistry& reg) {
  reg.Register<MainMenu2>("MainMenu2")
      .Field("canCache", &MainMenu2::canCache)
      .Field("noticeSkin", &MainMenu2::noticeSkin)
      .Field("hintPlay", &MainMenu2::hintPlay)
      .Field("onMusic", &MainMenu2::onMusic)
      .Field("offMusic", &MainMenu2::offMusic)
      .Field("onSound", &MainMenu2::onSound)
      .Field("offSound", &MainMenu2::offSound)
      .Field("onVibrate", &MainMenu2::onVibrate)
      .Field("offVibrate", &MainMenu2::offVibrate)
      .Field("boardSettingExpand", &MainMenu2::boardSettingExpand)
      .Field("musicBtn", &MainMenu2::musicBtn)
      .Field("soundBtn", &MainMenu2::soundBtn)
      .Field("vibrateBtn", &MainMenu2::vibrateBtn)
      .Field("btnToilet", &MainMenu2::btnToilet)
      .Field("btnMan", &MainMenu2::btnMan)
      .Method("PressedPlayBtn", &MainMenu2::PressedPlayBtn)
      .Method("PressedChapterBtn", &MainMenu2::PressedChapterBtn)
      .Method("PressedSkinBtn", &MainMenu2::PressedSkinBtn)
      .Method("PressedEditorBtn", &MainMenu2::PressedEditorBtn)
      .Method("PressedOnlineBtn", &MainMenu2::PressedOnlineBtn)
      .Method("PressedRemoveAdsBtn", &MainMenu2::PressedRemoveAdsBtn)
      .Method("PressedSettingBtn", &MainMenu2::PressedSettingBtn)
      .Method("PressedMusicBtn", &MainMenu2::PressedMusicBtn)
      .Method("PressedSoundBtn", &MainMenu2::PressedSoundBtn)
      .Method("PressedVibrateBtn", &MainMenu2::PressedVibrateBtn)
      .Method("OnClickBtnToilet", &MainMenu2::OnClickBtnToilet)
      .Method("OnClickBtnMan", &MainMenu2::OnClickBtnMan)
      .Method("HintPlay", &MainMenu2::HintPlay);
}

}  // namespace

void InstallDogUI(App& app) {
  ComponentRegistry& reg = app.GetService<ComponentRegistry>();
  RegisterBase(reg);
  RegisterResultPanels(reg);
  RegisterMainMenu(reg);
  RegisterLists(reg);
  RegisterSkins(reg);
  RegisterDailyBonus(reg);
  CheckLevelIcons(app);
}

}  // namespace pt::dog
