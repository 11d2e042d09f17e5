/*
 * Fills the component registry with the dialogs and the smaller pieces used beside them, tying a
 * string name to each component type, field and method. Types that share Dialog's members go
 * through Base, which enters those members first and hands back the registration, so that a type's
 * own members can be chained onto it. Pieces registered directly get just the members listed for
 * them. Nothing is kept here; the registry passed in holds the result.
 */
#include "man/dialogs/DialogController.h"
#include "man/dialogs/Dialogs.h"

namespace pt::man {

namespace {
// D must be Dialog or a type derived from it, since the member pointers are Dialog's own. The
// return type is deduced from the chain, so callers go on chaining from whatever the last Method
// call gives back. A member added here reaches every type registered through Base, while one added
// to a single chain below reaches that type alone.
template <class D> auto Base(ComponentRegistry& reg, const char* name) {
  return reg.Register<D>(name)
      .Field("board", &Dialog::board)
      .Field("backdrop", &Dialog::backdrop)
      .Field("hidingAnimation", &Dialog::hidingAnimation)
      .Field("closeOnBack", &Dialog::closeOnBack)
      .Method("Close", &Dialog::Close)
      .Method("OnCloseButton", &Dialog::OnCloseButton);
}
}  // namespace

// The strings are a contract with the templates: each is spelled like its C++ member, but the
// compiler checks the member pointer and not the string. Renaming a member together with its
// string therefore still builds, while a template that uses the old name no longer matches.
void RegisterDialogs(App&, ComponentRegistry& reg) {
  Base<Dialog>(reg, "Dialog");
  // These four types bind no members of their own, so they have just the six entries from Base:
  // four fields and two methods.
  Base<DialogNoInternet>(reg, "DialogNoInternet");
  Base<DialogVideoLoading>(reg, "DialogVideoLoading");
  Base<DialogLevelUnlockTip>(reg, "DialogLevelUnlockTip");
  Base<DialogShop>(reg, "DialogShop");
  // Ten fields and seven methods come on top of Base's six entries, so 23 names are bound to
  // DialogWin.
  Base<DialogWin>(reg, "DialogWin")
      .Field("title", &DialogWin::title)
      .Field("starCountTxt", &DialogWin::starCountTxt)
      .Field("stars", &DialogWin::stars)
      .Field("videoBtn", &DialogWin::videoBtn)
      .Field("retryBtn", &DialogWin::retryBtn)
      .Field("nextBtn", &DialogWin::nextBtn)
      .Field("levelBtn", &DialogWin::levelBtn)
      .Field("homeBtn", &DialogWin::homeBtn)
      .Field("adIcon", &DialogWin::adIcon)
      .Field("hand", &DialogWin::hand)
      .Method("onNextClick", &DialogWin::onNextClick)
      .Method("onRetryClick", &DialogWin::onRetryClick)
      .Method("onLevelsClick", &DialogWin::onLevelsClick)
      .Method("onHomeClick", &DialogWin::onHomeClick)
      .Method("onVideoClick", &DialogWin::onVideoClick)
      .Method("onToiletClick", &DialogWin::onToiletClick)
      .Method("onDogClick", &DialogWin::onDogClick);
  // The handler is onReplayClick here but onRetryClick in DialogWin, so a button copied from one
  // dialog's template to the other needs its method name changed. Fields that carry the same name
  // in both are bound separately, since Base covers just the four Dialog fields.
  Base<DialogFail>(reg, "DialogFail")
      .Field("title", &DialogFail::title)
      .Field("starCountTxt", &DialogFail::starCountTxt)
      .Field("adIcon", &DialogFail::adIcon)
      .Field("hand", &DialogFail::hand)
      .Method("onReplayClick", &DialogFail::onReplayClick)
      .Method("onLevelsClick", &DialogFail::onLevelsClick)
      .Method("onHomeClick", &DialogFail::onHomeClick)
      .Method("onVideoClick", &DialogFail::onVideoClick)
      .Method("onToiletClick", &DialogFail::onToiletClick)
      .Method("onDogClick", &DialogFail::onDogClick);
  // The sound and music entries appear again under DialogSetting with the same names, each bound
  // through its own class. A renamed entry has to be renamed there too if both templates are to
  // use the same names.
  Base<DialogPause>(reg, "DialogPause")
      .Field("title", &DialogPause::title)
      .Field("soundImg", &DialogPause::soundImg)
      .Field("musicImg", &DialogPause::musicImg)
      .Field("soundOn", &DialogPause::soundOn)
      .Field("soundOff", &DialogPause::soundOff)
      .Field("musicOn", &DialogPause::musicOn)
      .Field("musicOff", &DialogPause::musicOff)
      .Method("onResumeClick", &DialogPause::onResumeClick)
      .Method("onLevelsClick", &DialogPause::onLevelsClick)
      .Method("onHomeClick", &DialogPause::onHomeClick)
      .Method("onSoundClick", &DialogPause::onSoundClick)
      .Method("onMusicClick", &DialogPause::onMusicClick);
  Base<DialogSetting>(reg, "DialogSetting")
      .Field("language", &DialogSetting::language)
      .Field("soundImg", &DialogSetting::soundImg)
      .Field("musicImg", &DialogSetting::musicImg)
      .Field("soundOn", &DialogSetting::soundOn)
      .Field("soundOff", &DialogSetting::soundOff)
      .Field("musicOn", &DialogSetting::musicOn)
      .Field("musicOff", &DialogSetting::musicOff)
      .Method("onSoundClick", &DialogSetting::onSoundClick)
      .Method("onMusicClick", &DialogSetting::onMusicClick)
      .Method("onLanguageClick", &DialogSetting::onLanguageClick)
      .Method("onTestClick", &DialogSetting::onTestClick);
  Base<DialogLotteryTripple>(reg, "DialogLotteryTripple")
      .Field("coinTxt", &DialogLotteryTripple::coinTxt)
      .Field("coins", &DialogLotteryTripple::coins)
      .Method("onClaimClick", &DialogLotteryTripple::onClaimClick)
      .Method("onVideoClick", &DialogLotteryTripple::onVideoClick);
  Base<DialogLottery>(reg, "DialogLottery")
      .Field("btnLater", &DialogLottery::btnLater)
      .Field("btnSpin", &DialogLottery::btnSpin)
      .Field("btnSpin1", &DialogLottery::btnSpin1)
      .Field("lottery", &DialogLottery::lottery)
      .Field("segmentTexts", &DialogLottery::segmentTexts)
      .Field("types", &DialogLottery::types)
      .Field("values", &DialogLottery::values)
      .Field("chance", &DialogLottery::chance)
      .Method("onSpinClick", &DialogLottery::onSpinClick)
      .Method("onVideoSpinClick", &DialogLottery::onVideoSpinClick)
      .Method("onLaterClick", &DialogLottery::onLaterClick);
  Base<DialogDailyReward>(reg, "DialogDailyReward")
      .Field("btn1", &DialogDailyReward::btn1)
      .Field("btn2", &DialogDailyReward::btn2)
      .Field("group", &DialogDailyReward::group)
      .Field("dayTemplate", &DialogDailyReward::dayTemplate)
      .Field("types", &DialogDailyReward::types)
      .Field("values", &DialogDailyReward::values)
      .Method("onClaimClick", &DialogDailyReward::onClaimClick)
      .Method("onVideoClick", &DialogDailyReward::onVideoClick);
  // Registered without Base, so board, backdrop and Close are not bound for it; the eleven fields
  // listed here are its whole registration.
  reg.Register<DailyRewardItem>("DailyRewardItem")
      .Field("text", &DailyRewardItem::text)
      .Field("value", &DailyRewardItem::value)
      .Field("background", &DailyRewardItem::background)
      .Field("icon", &DailyRewardItem::icon)
      .Field("canClaim", &DailyRewardItem::canClaim)
      .Field("hasClaimed", &DailyRewardItem::hasClaimed)
      .Field("futureClaim", &DailyRewardItem::futureClaim)
      .Field("coinIcon", &DailyRewardItem::coinIcon)
      .Field("hintIcon", &DailyRewardItem::hintIcon)
      .Field("manIcon", &DailyRewardItem::manIcon)
      .Field("spinIcon", &DailyRewardItem::spinIcon);
  Base<DialogCollectStar>(reg, "DialogCollectStar")
      .Field("starIcons", &DialogCollectStar::starIcons)
      .Field("starCount", &DialogCollectStar::starCount)
      .Method("onSkipClick", &DialogCollectStar::onSkipClick)
      .Method("onCollectClick", &DialogCollectStar::onCollectClick);
  Base<DialogStarUnlockTip>(reg, "DialogStarUnlockTip")
      .Field("unlockStar", &DialogStarUnlockTip::unlockStar)
      .Field("sectionIndex", &DialogStarUnlockTip::sectionIndex);
  reg.Register<ButtonVideo>("ButtonVideo").Field("coins", &ButtonVideo::coins).Method("OnClick", &ButtonVideo::OnClick);
  reg.Register<FailToTry>("FailToTry").Field("text", &FailToTry::text);
  reg.Register<TimeGold>("TimeGold")
      .Field("timeTxt", &TimeGold::timeTxt)
      .Field("coinTxt", &TimeGold::coinTxt)
      .Field("claimBtn", &TimeGold::claimBtn)
      .Field("shine", &TimeGold::shine)
      .Field("fill", &TimeGold::fill)
      .Method("onClaimClick", &TimeGold::onClaimClick);
  // Despite the Dialog prefix this type does not go through Base, so closeOnBack and OnCloseButton
  // are not bound for it here.
  reg.Register<DialogShowcase>("DialogShowcase")
      .Field("types", &DialogShowcase::types)
      .Field("seconds", &DialogShowcase::seconds);
  reg.Register<ButtonOpenDialog>("ButtonOpenDialog")
      .Field("type", &ButtonOpenDialog::type)
      .Field("showType", &ButtonOpenDialog::showType)
      .Field("from", &ButtonOpenDialog::from)
      .Method("OnClick", &ButtonOpenDialog::OnClick);
}

}  // namespace pt::man
