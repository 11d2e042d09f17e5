/*
 * Creates the dog game's panels on demand, shows them, and answers questions about the first
 * touch. A show method passes its slot to Panel, which returns the kept panel or has CreatePanel
 * instantiate the template into created_, from where the component goes into the slot. A missing
 * panel comes back as null and ends as a false result. The main menu and the in-level HUD take no
 * part in this: their slots are not filled here, and an empty one is logged.
 */
#include "dog/ui/UIManager2.h"

#include "dog/manager/GameManager2.h"
#include "dog/manager/SoundManager2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/MineSDKManager2.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/ui/UISystem.h"

// The panels with a number to show are built beside this registry; it calls
// their own shows once their classes are in the build, and shows them as
// plain panels until then.
#if __has_include("dog/ui/LevelMenu2.h")
#include "dog/ui/LevelMenu2.h"
// ShowLevelMenu tests this macro, so it still compiles without the header and then ignores the
// chapter.
#define PT_DOG_LEVEL_MENU2 1
#endif
#if __has_include("dog/ui/UnlockLevel2.h")
#include "dog/ui/UnlockLevel2.h"
#define PT_DOG_UNLOCK_LEVEL2 1
#endif
#if __has_include("dog/ui/Jumpoff2.h")
#include "dog/ui/Jumpoff2.h"
#define PT_DOG_JUMPOFF2 1
#endif

namespace pt::dog {

void UIManager2::Start() {
  App& a = app();
  if (UserConfig2::Instance(a).CanShowDailyBonus()) ShowDailyBonusMenu();
  MineSDKManager2::Get(a).ShowBanner(MineSDKManager2::kBannerId);
}

void UIManager2::Update() {
  auto* in = app().TryService<Input>();
  if (!in || !in->GetKeyDown(KeyCode::U)) return;
  GameObject* ingame = contentIngame ? contentIngame->gameObject() : nullptr;
  // The in-level interface, when set, decides for both objects, so a pair out of step falls back
  // in line: with the interface on and the coins off, both go off. Without it the coin display
  // toggles by its own state.
  bool on = ingame ? !ingame->activeSelf() : economyObj && !economyObj->activeSelf();
  if (ingame) ingame->SetActive(on);
  if (economyObj) economyObj->SetActive(on);
}

bool UIManager2::CreatePanel(const char* name, Transform* parent) {
  std::string path = std::string(kPanelFolder) + name;
  // created_ hands the new object to Panel, which must read it right after this call, because the
  // next creation overwrites it.
  created_ = Instantiate(app(), path, parent);
  if (!created_) {
    app().log().Error("UIManager2: no panel template \"{}\"", path);
    return false;
  }
  // This tests for the common base only; Panel then asks for the slot's own type. A rejected
  // object is destroyed so that no stray copy stays under the parent.
  if (!created_->GetComponent<UIMenu2>()) {
    app().log().Error("UIManager2: the template \"{}\" carries no panel at its root", path);
    app().Destroy(created_);
    created_ = nullptr;
    return false;
  }
  created_->transform()->SetLocalPosition({0, 0, 0});
  created_->transform()->SetLocalScale({1, 1, 1});
  return true;
}

// Reached when the root carries a UIMenu2 of the wrong kind, for example a RatePanel2 in the
// template for noticeMenu. The slot stays empty, so the next show tries the template again.
void UIManager2::DropCreated(const char* name) {
  app().log().Error("UIManager2: the template \"{}{}\" carries another panel", kPanelFolder, name);
  app().Destroy(created_);
  created_ = nullptr;
}

namespace {
bool ShowPanel(UIMenu2* panel) {
  if (panel) panel->Show();
  return panel != nullptr;
}
void PlayWinSound(App& app) {
  if (SoundManager2* s = SoundManager2::Find(app)) s->PlaySound("Win");
}
}  // namespace

bool UIManager2::ShowWinMenu() {
  // The sound is requested before the panel is looked up, so a missing template does not silence
  // it.
  PlayWinSound(app());
  return ShowPanel(Panel(winMenu, "WinMenu", parentUI1.get()));
}

bool UIManager2::ShowLoseMenu() {
  if (auto* gm = GameManager2::Find(app()); gm && gm->currentLevel) gm->currentLevel->StopBees();
  PlayWinSound(app());
  return ShowPanel(Panel(loseMenu, "LoseMenu", parentUI1.get()));
}

bool UIManager2::ShowShopSkinMenu() { return ShowPanel(Panel(shopSkinMenu, "ShopSkinMenu", parentUI1.get())); }
bool UIManager2::ShowDailyBonusMenu() { return ShowPanel(Panel(dailyBonusMenu, "DailyBonusMenu", parentUI1.get())); }
bool UIManager2::ShowRateMenu() { return ShowPanel(Panel(rateMenu, "RateMenu", parentUI2.get())); }
bool UIManager2::ShowChapterMenu() { return ShowPanel(Panel(chapterMenu, "ChapterMenu", parentUI1.get())); }

bool UIManager2::ShowLevelMenu(int chapter) {
  UIMenu2* panel = Panel(levelMenu, "LevelMenu", parentUI1.get());
  if (!panel) return false;
#ifdef PT_DOG_LEVEL_MENU2
  // The slot holds the base type, so the chapter needs a cast. A panel of another class is still
  // shown, without the chapter.
  if (auto* list = dynamic_cast<LevelMenu2*>(panel)) list->curChapter = chapter;
#else
  (void)chapter;
#endif
  panel->Show();
  return true;
}

bool UIManager2::ShowAddMoreStarMenu() { return ShowPanel(Panel(addMoreStarMenu, "AddMoreStarMenu", parentUI1.get())); }
bool UIManager2::ShowTrySkinMenu() { return ShowPanel(Panel(trySkinMenu, "TrySkinMenu", parentUI1.get())); }

bool UIManager2::ShowUnlockLevel(int chapter) {
  UIMenu2* panel = Panel(unlockLevel, "UnlockLevel", parentUI1.get());
  if (!panel) return false;
#ifdef PT_DOG_UNLOCK_LEVEL2
  if (auto* offer = dynamic_cast<UnlockLevel2*>(panel)) {
    // Show(chapter) stands in for the plain Show below; without the return the panel would be
    // shown twice.
    offer->Show(chapter);
    return true;
  }
#else
  (void)chapter;
#endif
  panel->Show();
  return true;
}

bool UIManager2::ShowJumpoff(int chapter) {
  UIMenu2* panel = Panel(jumpoff, "Jumpoff", parentUI1.get());
  if (!panel) return false;
#ifdef PT_DOG_JUMPOFF2
  // The same choice as in ShowUnlockLevel: the chapter's own show when the class matches, the
  // plain one otherwise.
  if (auto* offer = dynamic_cast<Jumpoff2*>(panel)) {
    offer->Show(chapter);
    return true;
  }
#else
  (void)chapter;
#endif
  panel->Show();
  return true;
}

bool UIManager2::ShowNoticeMenu(const std::string& text) {
  // Logged before the panel is looked up, so the message is recorded even when the popup cannot be
  // created.
  app().log().Info("{}", text);
  NoticePanel2* notice = Panel(noticeMenu, "NoticeMenu", parentUI2.get());
  if (!notice) return false;
  // NoticePanel2::Show copies content into its label, so the text has to be set first; on a kept
  // panel it replaces the previous message.
  notice->content = text;
  notice->Show();
  return true;
}

bool UIManager2::ShowEditorMenu() { return ShowPanel(Panel(editorMenu, "EditorMenu", parentUI1.get())); }
bool UIManager2::ShowConfirmEditorMapMenu() {
  return ShowPanel(Panel(confirmEditorMapMenu, "ConfirmEditorMapMenu", parentUI2.get()));
}
bool UIManager2::ShowConfirmUploadMapMenu() {
  return ShowPanel(Panel(confirmUploadMapMenu, "ConfirmUploadMapMenu", parentUI2.get()));
}

void UIManager2::ShowMainMenu() {
  if (mainMenu) mainMenu->Show();
  else app().log().Error("UIManager2: the scene has no main menu");
}

void UIManager2::ShowIngameMenu() {
  if (ingameMenu) ingameMenu->Show();
  else app().log().Error("UIManager2: the scene has no in-level menu");
}

namespace {
// The first touch, when a finger is on the screen.
bool FirstTouch(App& app, Touch& out) {
  auto* in = app.TryService<Input>();
  if (!in || in->touchCount() == 0) return false;
  out = in->GetTouch(0);
  return true;
}
}  // namespace

bool UIManager2::IsPoiterUI() {
  Touch t;
  if (!FirstTouch(app(), t)) return false;
  auto* ui = app().TryService<UISystem>();
  // Without a UISystem the touch counts as off the interface.
  return ui && ui->Raycast(t.position) != nullptr;
}

bool UIManager2::OnPointerDown() {
  Touch t;
  return FirstTouch(app(), t) && t.phase == TouchPhase::Began;
}

bool UIManager2::OnPointerUp() {
  Touch t;
  // A canceled touch counts as a release too, so a press the system interrupts still gets its end.
  return FirstTouch(app(), t) && (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled);
}

Vec3 UIManager2::PositionTouch() {
  Touch t;
  if (!FirstTouch(app(), t)) return {0, 0, 0};
  return {t.position.x, t.position.y, 0};
}

}  // namespace pt::dog
