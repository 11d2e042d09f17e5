/*
 * Drives the level select: one of three chapter pages is visible, its buttons start or unlock
 * levels, and the tabs turn the page. The menu, buttons and tabs hold no pointers to one another
 * and talk through client events: a tab tap or a swipe becomes Changepage, which the menu and the
 * tabs both hear, and a button sends ShowTipPanel, or CloseLevelMenu and then EnterLevel. They
 * also share VexaTool's state: the menu writes unlockLevelCount before buttons read it, and a
 * button fills in the try-level fields before it announces the level.
 */
#include "toilet/levelselect/LevelMenu.h"

#include <exception>

#include "engine/object/App.h"
#include "core/seq/TimedSequenceHelper.h"
#include "engine/tween/Tweens.h"
#include "platform/SDKManager.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/RemoteConfig.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/ui/EndMenus.h"
#include "toilet/ui/GameText.h"

namespace pt::toilet {

namespace {

EventManager& ClientEvents(App& app) { return app.GetService<EventManager>(); }

void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

constexpr ClientEventType kMenuEvents[] = {ClientEventType::CloseLevelMenu, ClientEventType::ShowTipPanel,
                                           ClientEventType::Changepage};
constexpr ClientEventType kTabEvents[] = {ClientEventType::Changepage, ClientEventType::SwipLeft,
                                          ClientEventType::SwipRight};

}  // namespace

// No number is refused: 0 or less gives page 1 and 53 gives page 3, so the result is a page
// ShowPage can show. At the edges, 20 gives 1, 21 and 40 give 2, and 41 gives 3.
int PageOfLevel(int n) { return n <= kLevelsPerPage ? 1 : n <= 2 * kLevelsPerPage ? 2 : 3; }

std::string PageTitle(App& app, int page) {
  // Pages count from 1 but the table from 0, so the range must be tested before page - 1 is used
  // as an index.
  if (page < 1 || page > kPageCount) return "";
  constexpr GameText kTitles[kPageCount] = {GameText::Chapter1, GameText::Chapter2, GameText::Chapter3};
  return Text(app, kTitles[page - 1]);
}

// --- LevelMenu ---

void LevelMenu::Show() {
  UIMenu::Show();
  Listen(true);
  auto& sdk = SDKManager::Instance(app());
  sdk.ShowBanner("0");
  sdk.ShowInters();
  Init();
}

void LevelMenu::OnEnable() {
  // Half a second after the menu appears the count is taken again and logged.
  Ref<LevelMenu> self(this);
  TimedSequenceHelper::DelayInvoke(
      app(), [self] {
        // The Ref is empty once the menu is destroyed, which can happen within the half second.
        if (self) self->GetUnLockLevel();
      },
      0.5f, false);
}

// Asks for the mark of every level separately, so gaps do not end the count: levels 1 to 17 plus
// level 20 give 18, which is enough for CanUnLockLevel to open chapter 2.
int CountUnlockedLevels(App& app) {
  VexaTool tool(app);
  int count = 0;
  for (int n = 1; n <= GameManager::MAX_LEVEL; ++n)
    if (tool.IsUnlockLevel(n)) ++count;
  return count;
}

void LevelMenu::Init() {
  // Known at once, so a tile tapped before the delayed count below already
  // finds its chapter open.
  VexaTool(app()).state().unlockLevelCount = CountUnlockedLevels(app());
  // With current level 25 this opens page 2, the same page whose tab ToggleItem::OnEnable marks.
  ShowPage(PageOfLevel(UserConfig::Instance(app()).CurLevel()));
  SetActive(ObjTipPanel, false);
  if (tipBg) tipBg->gameObject()->SetActive(false);
}

void LevelMenu::GetUnLockLevel() {
  // Counted from the stored marks rather than from the buttons, which know
  // their state only once their page has been shown: a chapter must open on
  // the levels the player has unlocked, whichever pages were looked at.
  App& a = app();
  int count = CountUnlockedLevels(a);
  VexaTool(a).state().unlockLevelCount = count;
  a.log().Info("解锁的关卡的数量：{}", count);
}

void LevelMenu::Hide() {
  UIMenu::Hide();
  if (!destroyRequested()) gameObject()->SetActive(false);
  // Done before the early return below, so the menu stops listening on both ways out.
  Listen(false);
  App& a = app();
  auto& ui = UIManager::Instance(a);
  // With the win menu still on screen the player returns to it, so neither the banner nor the main
  // menu is brought up.
  if (ui.winMenu && ui.winMenu->gameObject()->activeInHierarchy()) return;
  SDKManager::Instance(a).ShowBanner("0");
  ui.ShowMainMenu();
}

// Reached through CloseLevelMenu, which EnterTryLevel sends just before EnterLevel; a standard
// exception is logged here instead of travelling back through that dispatch. Unlike Hide it leaves
// the listeners registered: listening_ stays true, so the next Show does not add them twice, and
// OnDestroy removes them.
void LevelMenu::ClosePanel() {
  try {
    UIMenu::Hide();
    if (!destroyRequested()) gameObject()->SetActive(false);
  } catch (const std::exception& e) {
    app().log().Error("LevelMenu: closing the panel failed: {}", e.what());
  }
}

void LevelMenu::OnDestroy() { Listen(false); }

void LevelMenu::Listen(bool on) {
  // Makes repeated calls harmless: Show on a menu that already listens registers nothing new, and
  // OnDestroy after Hide unregisters nothing.
  if (listening_ == on) return;
  auto& ce = ClientEvents(app());
  for (ClientEventType t : kMenuEvents) {
    if (on) ce.RegisterClientEventListener(t, this);
    else ce.UnRegisterClientEventListener(t, this);
  }
  listening_ = on;
}

void LevelMenu::OnClientEventHandler(ClientEventType type, const ClientEventParams& params) {
  switch (type) {
    case ClientEventType::CloseLevelMenu: ClosePanel(); break;
    case ClientEventType::ShowTipPanel: ShowTipPanel(); break;
    case ClientEventType::Changepage: {
      int page = ParamAt<std::int32_t>(params, 0);
      // Must be tested before ShowPage, which would answer page 4 by hiding all three pages and
      // clearing the title.
      if (page < 1 || page > kPageCount) return;
      ShowPage(page);
      break;
    }
    default: break;
  }
}

GameObject* LevelMenu::Page(int page) const {
  switch (page) {
    case 1: return ObjLevel1.get();
    case 2: return ObjLevel2.get();
    case 3: return ObjLevel3.get();
    default: return nullptr;
  }
}

// Walks all the pages rather than just the new one, so whichever page was visible before is
// switched off. A page object that is not set is skipped.
void LevelMenu::ShowPage(int page) {
  if (TitlePage) TitlePage->SetText(PageTitle(app(), page));
  for (int p = 1; p <= kPageCount; ++p)
    if (GameObject* go = Page(p)) go->SetActive(p == page);
}

void LevelMenu::ShowTipPanel() {
  if (!ObjTipPanel) return;
  auto* tweens = app().TryService<Tweens>();
  if (tipBg) {
    tipBg->gameObject()->SetActive(true);
    // The backdrop is moved to the end first and the panel after it; under a common parent this
    // order leaves the panel in front.
    tipBg->transform()->SetAsLastSibling();
    // A fade still running from CloseTipPanel would go on changing the alpha set below, so it is
    // stopped first. Without the Tweens service the final alpha is set at once.
    if (tweens) tweens->Kill(tipBg.get());
    tipBg->SetAlpha(0);
    if (tweens) tweens->Fade(tipBg.get(), 0.85f, 0.25f);
    else tipBg->SetAlpha(0.85f);
  }
  ObjTipPanel->SetActive(true);
  Transform* t = ObjTipPanel->transform();
  t->SetAsLastSibling();
  // The same order as for the backdrop: stop the old tween, set the start value, then animate. The
  // panel grows from 0 to full size in half a second.
  if (tweens) tweens->Kill(t);
  t->SetLocalScale({0, 0, 1});
  if (tweens) tweens->Scale(t, 1.0f, 0.5f).SetEase(Ease::OutBack);
  else t->SetLocalScale({1, 1, 1});
}

void LevelMenu::CloseTipPanel() {
  if (!ObjTipPanel || !ObjTipPanel->activeSelf()) return;
  auto* tweens = app().TryService<Tweens>();
  // The callback holds its own references instead of this, because it runs when the animation ends
  // and by then the menu or either object may be gone.
  Ref<GameObject> popup = ObjTipPanel;
  Ref<ui::Image> bg = tipBg;
  auto hide = [popup, bg] {
    if (popup) popup->SetActive(false);
    if (bg) bg->gameObject()->SetActive(false);
  };
  if (!tweens) {
    hide();
    return;
  }
  if (bg) {
    tweens->Kill(bg.get());
    tweens->Fade(bg.get(), 0.0f, 0.1f);
  }
  Transform* t = popup->transform();
  tweens->Kill(t);
  // The backdrop fades in 0.1 s but the panel needs 0.25 s to shrink, so hiding both hangs on the
  // longer tween; tied to the fade, it would cut the panel off halfway.
  tweens->Scale(t, 0.0f, 0.25f).SetEase(Ease::InBack).OnComplete(hide);
}

// --- LevelItem ---

void LevelItem::Refesh() {
  App& a = app();
  VexaTool tool(a);
  // IsUnLock is a cached copy that OnClickBtn relies on. It is taken again on each enable and
  // after a watched video; a mark stored in between does not show until then.
  IsUnLock = tool.IsUnlockLevel(Id);
  SetActive(ObjLock, !IsUnLock);
  if (!Img) return;
  if (IsUnLock) {
    Img->sprite = tool.IsSkipLevel(Id) ? sprietHeight : spriteNorml;
    return;
  }
  const SpriteRef& high = GameData::Instance(a).SpriteHigh;
  Img->sprite = high.path.empty() ? spriteLocked : high;
}

// A chapter opens two levels early: 21 to 40 need 18 unlocked levels and those above 40 need 38.
// With 37 unlocked, level 30 may be unlocked by video but level 41 may not. The count is the one
// the menu stored, not a fresh one, so LevelMenu::Init must have run first.
bool LevelItem::CanUnLockLevel() const {
  if (Id <= kLevelsPerPage) return true;
  int unlocked = VexaTool(app()).state().unlockLevelCount;
  if (Id <= 2 * kLevelsPerPage) return unlocked >= 18;
  return unlocked >= 38;
}

void LevelItem::OnClickBtn() {
  App& a = app();
  a.log().Info("{}", Id);
  if (IsUnLock) {
    EnterTryLevel();
    return;
  }
  if (!CanUnLockLevel()) {
    ClientEvents(a).DispatchClientEvent(ClientEventType::ShowTipPanel);
    return;
  }
  // The reward callback may run after this button is gone, so it takes the id by value and reaches
  // the button through a Ref it can test.
  Ref<LevelItem> self(this);
  int id = Id;
  SDKManager::Instance(a).ShowReward(
      [&a, self, id] {
        // The video was watched: the level is the player's even if the menu went away meanwhile.
        VexaTool(a).SetUnlockLevel(id);
        if (!self) return;
        self->Refesh();
        self->EnterTryLevel();
      },
      {});
}

// Everything the level start reads is written before the dispatches. If the player is at level 12
// and taps 5, LastLevel keeps 12 and TryLevel gets 5; GameManager::LoadLevel sets the current
// level back to 12 once it has built the level.
void LevelItem::EnterTryLevel() {
  App& a = app();
  VexaTool tool(a);
  tool.SetNoSkipLevel(Id);
  VexaToolState& st = tool.state();
  st.IsTryLevel = true;
  st.IsTryLevelEndGame = true;
  st.LastLevel = UserConfig::Instance(a).CurLevel();
  st.TryLevel = Id;
  auto& ce = ClientEvents(a);
  int id = Id;  // the dispatches may destroy this button
  ce.DispatchClientEvent(ClientEventType::CloseLevelMenu);
  ce.DispatchClientEvent(ClientEventType::EnterLevel, {ClientEventParam(std::int32_t{id})});
}

// --- ToggleItem ---

void ToggleItem::Awake() {
  auto& ce = ClientEvents(app());
  // Registered from Awake to OnDestroy rather than per enable, so switching a tab off and on does
  // not change the order in which the tabs hear an event, which the swipe handling below depends
  // on.
  for (ClientEventType t : kTabEvents) ce.RegisterClientEventListener(t, this);
  listening_ = true;
}

void ToggleItem::OnDestroy() {
  if (!listening_) return;
  auto& ce = ClientEvents(app());
  for (ClientEventType t : kTabEvents) ce.UnRegisterClientEventListener(t, this);
  listening_ = false;
}

void ToggleItem::OnEnable() { Select(Id == PageOfLevel(UserConfig::Instance(app()).CurLevel())); }

// selected_ is more than the state of the mark: the swipe handling uses it to decide which tab
// answers, so it is set even when Objsign is missing.
void ToggleItem::Select(bool on) {
  selected_ = on;
  SetActive(Objsign, on);
}

// The tab does not select itself here. It hears its own Changepage like the other tabs and the
// menu, so taps and swipes share one path.
void ToggleItem::OnClickToggle() {
  ClientEvents(app()).DispatchClientEvent(ClientEventType::Changepage, {ClientEventParam(std::int32_t{Id})});
}

void ToggleItem::OnClientEventHandler(ClientEventType type, const ClientEventParams& params) {
  auto& ce = ClientEvents(app());
  switch (type) {
    case ClientEventType::Changepage: Select(ParamAt<std::int32_t>(params, 0) == Id); break;
    case ClientEventType::SwipLeft:
      // The tabs hear a swipe newest first (3, 2, 1): the tab that becomes
      // selected here has already had its turn, so the page moves once.
      if (selected_ && Id <= 2) ce.DispatchClientEvent(ClientEventType::Changepage, {ClientEventParam(std::int32_t{Id + 1})});
      break;
    case ClientEventType::SwipRight: {
      // Here the newly selected tab (Id - 1) hears the same swipe after this
      // one; the timer reset keeps it from moving a second page.
      auto& sdk = SDKManager::Instance(app());
      // On page 3 with the timer at 1.0, tab 3 sets it to 0 and sends page 2; tab 2, now selected,
      // hears the same swipe, finds 0 and returns. The reset must therefore come before the
      // dispatch. A swipe on page 1 resets the timer too, though no page turns.
      if (!selected_ || sdk.pageTimer <= kSwipeDebounceSeconds) return;
      sdk.pageTimer = 0;
      if (Id >= 2) ce.DispatchClientEvent(ClientEventType::Changepage, {ClientEventParam(std::int32_t{Id - 1})});
      break;
    }
    default: break;
  }
}

}  // namespace pt::toilet
