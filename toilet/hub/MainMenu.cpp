/*
 * Drives the hub's main menu from its entrance to the start of a level. Start and Show put the
 * parts at their start places and run the two characters in; the arrival of the first one sets off
 * InterfaceAnimation, which brings in the title and the buttons. The play button and the
 * EnterLevel event lead to StartLevel, which loads the scene for the level's mode and then hides
 * the menu. Level, skin and switches live in UserConfig, and the menu reads them again whenever it
 * opens.
 */
#include "toilet/hub/MainMenu.h"

#include "core/events/GameEventBus.h"
#include "core/ui/SettingsTray.h"
#include "engine/object/App.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "platform/SDKManager.h"
#include "toilet/hub/Buttons.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/GameSwitch.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/profile/Skins.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/profile/VexaTool.h"
#include "toilet/ui/GameText.h"
#include "toilet/Events.h"

namespace pt::toilet {

namespace {
EventManager& ClientEvents(App& app) { return app.GetService<EventManager>(); }
void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
template <class T> void SetActive(const Ref<T>& c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
void SetScale(Transform* t, float s) {
  if (t) t->SetLocalScale({s, s, 1});
}
// Takes a null target and an app without tweens, so callers need no checks of their own.
void Kill(App& app, const Object* target) {
  if (!target) return;
  if (auto* tweens = app.TryService<Tweens>()) tweens->Kill(target);
}
void SetAnchored(const Ref<RectTransform>& r, Vec2 p) {
  if (r) r->SetAnchoredPosition(p);
}
}  // namespace

void MainMenu::Awake() {
  // From creation to destruction: the level select asks for a level while
  // this menu is hidden behind it.
  ClientEvents(app()).RegisterClientEventListener(ClientEventType::EnterLevel, this);
  // Tells OnDestroy that there is a registration to take back.
  listening_ = true;
  // Bound as the menu is made, so the two buttons work from its first frame on.
  BindGameSwitch(btnDog, &MainMenu::OnClickBtnDog);
  BindGameSwitch(btnMan, &MainMenu::OnClickBtnMan);
}

void MainMenu::OnDestroy() {
  // TryService, because the service may already be gone when the menu is destroyed.
  if (listening_ && app().TryService<EventManager>())
    ClientEvents(app()).UnRegisterClientEventListener(ClientEventType::EnterLevel, this);
  listening_ = false;
  if (auto* bus = app().TryService<GameEventBus>()) {
    bus->StopListening(events::SpendCoin, this, &MainMenu::SetNotice);
    bus->StopListening(events::ChangeSkin, this, &MainMenu::ApplySkins);
  }
}

void MainMenu::OnClientEventHandler(ClientEventType type, const ClientEventParams& params) {
  if (type == ClientEventType::EnterLevel) GetToGameByLevel(ParamAt<std::int32_t>(params, 0));
}

void MainMenu::Start() {
  UIMenu::Start();
  App& a = app();
  // Home from a level loads a fresh hub, so this start, not Show, is the
  // return to the main menu that ends a try level: left set, the next level
  // played from here would be captioned and scored as the old try level.
  VexaTool(a).state().IsTryLevelEndGame = false;
  CharacterEntrance();
  SetNotice();
  ShowLevel();
  // The sound manager hangs under the game manager; whichever starts first makes it.
  SoundManager::InitInstance(a, GameManager::Instance(a).transform());
  if (SoundManager* s = SoundManager::Find(a))
    s->PlayBGMusic("Music" + std::to_string(a.random().Range(1, 3)), true, true);
  auto& bus = a.GetService<GameEventBus>();
  // These stay on until OnDestroy, and Hide does not remove them, so the notice and the characters
  // also follow events sent while the menu is hidden.
  bus.StartListening(events::SpendCoin, this, &MainMenu::SetNotice);
  bus.StartListening(events::ChangeSkin, this, &MainMenu::ApplySkins);
  PrepareEntrance();
  SetActive(noAdsBtn, UserConfig::Instance(a).HasAds());
  StartHints(kHintFirstAfterStart);
  ShowSwitchIcons();
  ApplySkins();
  auto& sdk = SDKManager::Instance(a);
  sdk.ShowBanner("0");
  bool switches = sdk.GetHiddenVideoFlag();
  SetActive(btnDog, switches);
  SetActive(btnMan, switches);
}

// Repeats the parts of Start that can change while the menu is hidden; the listeners, the music
// and the two game buttons stay as Start left them.
void MainMenu::Show() {
  App& a = app();
  UIMenu::Show();
  VexaTool(a).state().IsTryLevelEndGame = false;
  SetNotice();
  PrepareEntrance();
  ShowLevel();
  CharacterEntrance();
  ApplySkins();
  SetActive(noAdsBtn, UserConfig::Instance(a).HasAds());
  StartHints(kHintFirstAfterShow);
  ShowSwitchIcons();
  SDKManager::Instance(a).ShowBanner("0");
}

void MainMenu::Hide() {
  UIMenu::Hide();
  StopHints();
  if (!destroyRequested()) gameObject()->SetActive(false);
  // An open tray is closed without its slide, so the next Show finds it shut.
  if (expandSetting) CloseSettingsAtOnce();
}

void MainMenu::Update() {
  auto* input = app().TryService<Input>();
  if (input && input->GetKeyDown(KeyCode::M)) GetToGameByLevel(kKeyLevel);
}

// --- level ---

void MainMenu::ShowLevel() {
  auto& user = UserConfig::Instance(app());
  // Overwrites the current level at each opening, so a level picked earlier through
  // GetToGameByLevel does not stay the one the play button starts.
  user.SetCurLevel(VexaTool(app()).GetMaxLevel());
  if (levelTxt) levelTxt->SetText(LevelCaption(app(), user.CurLevel()));
}

void MainMenu::PressedPlayBtn() { StartLevel(); }

void MainMenu::GetToGameByLevel(int level) {
  // A level past the last one only gets the notice: taking it as the current
  // level first would raise the stored best level beyond the game's end.
  if (level > kLastLevel) {
    UIManager::Instance(app()).ShowNoticeMenu(Text(app(), GameText::MoreLevelsNotice));
    return;
  }
  UserConfig::Instance(app()).SetCurLevel(level);
  StartLevel();
}

void MainMenu::StartLevel() {
  App& a = app();
  // The play button comes here without passing GetToGameByLevel, so the upper limit is checked
  // here as well.
  int level = UserConfig::Instance(a).CurLevel();
  const LevelData* d = GameManager::Levels(a).Find(level);
  // A level missing from the list has nothing to build: the play scene would
  // open on an empty screen.
  if (level > kLastLevel || !d) {
    UIManager::Instance(a).ShowNoticeMenu(Text(a, GameText::MoreLevelsNotice));
    return;
  }
  Ref<MainMenu> self(this);
  // The menu stays up until the scene has loaded. The in-game menu opens even if this menu is gone
  // by then.
  GameManager::Instance(a).LoadScene(PlayScene(static_cast<eMode>(d->mode)), [&a, self] {
    if (self) self->Hide();
    UIManager::Instance(a).ShowIngameMenu();
  });
}

// --- other panels and games ---

void MainMenu::PressedSkinBtn() {
  Hide();
  // If the shop does not open, the menu comes back rather than leaving the hub empty.
  if (!UIManager::Instance(app()).ShowShopSkinMenu()) Show();
}

void MainMenu::PressedLevelMenu() {
  Hide();
  if (!UIManager::Instance(app()).ShowLevelMenu()) Show();
}

void MainMenu::OnClickBtnDog() {
  Ref<MainMenu> self(this);
  // The menu hides only when the switch calls back, not at the press.
  SwitchToOtherGame(app(), OtherGame::Dog, false, [self] {
    if (self) self->Hide();
  });
}

void MainMenu::OnClickBtnMan() {
  Ref<MainMenu> self(this);
  SwitchToOtherGame(app(), OtherGame::Man, false, [self] {
    if (self) self->Hide();
  });
}

void MainMenu::BindGameSwitch(const Ref<GameObject>& button, void (MainMenu::*handler)()) {
  if (!button) return;
  Ref<MainMenu> self(this);
  auto call = [self, handler] {
    if (self) (self.get()->*handler)();
  };
  // Only one of the two button kinds gets the listener, so a press runs the handler once even when
  // the object carries both.
  if (auto* b = button->GetComponent<AnimatedButton>()) b->onClick().AddListener(call);
  else if (auto* plain = button->GetComponent<ui::Button>()) plain->onClick.AddListener(call);
}

// --- notice, skins, hint ---

void MainMenu::SetNotice() { SetActive(noticeSkin, UserConfig::Instance(app()).CanBuyAllSkin()); }

void MainMenu::ApplySkins() {
  App& a = app();
  int skin = UserConfig::Instance(a).SkinUsing();
  a.log().Info("使用的皮肤Id:{}", skin);
  const auto& skins = GetSkinTable(a).skins();
  // The skin id is used directly as an index into the table; an id outside it leaves both
  // characters as they are. The test for a negative id must come before the cast, which would turn
  // it into a huge index.
  if (skin < 0 || static_cast<std::size_t>(skin) >= skins.size()) return;
  const InfoItem& item = skins[static_cast<std::size_t>(skin)];
  if (characterAnim && characterAnim->EnsureLoaded()) {
    characterAnim->SetSkin(item.idSkinMale);
    characterAnim->SetToSetupPose();
  }
  if (femaleAnim && femaleAnim->EnsureLoaded()) {
    femaleAnim->SetSkin(item.idSkinFemale);
    femaleAnim->SetToSetupPose();
  }
}

void MainMenu::HintPlay() {
  if (hintPlay) hintPlay->Play("Hint", 0);
}

// Static with its own Ref, so the loop does not rely on the menu staying alive: after each wait it
// checks self and ends if the menu is gone. With firstAfter = 1 the hints come at about 1, 6 and
// 11 seconds.
Seq MainMenu::HintLoop(Ref<MainMenu> self, float firstAfter) {
  co_await Wait(firstAfter);
  while (self) {
    self->HintPlay();
    co_await Wait(kHintEvery);
  }
}

void MainMenu::StartHints(float firstAfter) {
  // Without this, a Show after Start would leave two loops running and the hints would come twice
  // as often.
  StopHints();
  hints_ = StartSequence(HintLoop(Ref<MainMenu>(this), firstAfter));
}

void MainMenu::StopHints() {
  if (hints_ != 0) StopSequence(hints_);
  hints_ = 0;
}

// --- entrance ---

void MainMenu::PrepareEntrance() {
  App& a = app();
  // Tweens left from an earlier entrance would move the parts away from the start places set
  // below.
  for (auto* r : {&title, &playBtn, &skinBtn, &settingBtn, &levelBtn, &titleLogo}) Kill(a, r->get());
  // The caption stays hidden until the title has landed; InterfaceAnimation shows it then.
  SetActive(levelTxt, false);
  SetScale(playBtn.get(), 0);
  SetScale(settingBtn.get(), 0);
  SetAnchored(skinBtn, skinBtnFrom);
  SetAnchored(levelBtn, levelBtnFrom);
  SetAnchored(title, titleFrom);
  SetAnchored(titleLogo, logoFrom);
}

void MainMenu::CharacterEntrance() {
  // Only this run passes true, so the interface comes in once although two characters arrive.
  RunIn(characterAnim, characterRect, bubbles, 1, true);
  RunIn(femaleAnim, femaleRect, bubbleFemales, -1, false);
}

// `side` 1 runs in from the right to the right of the middle, -1 the mirror.
void MainMenu::RunIn(const Ref<SkeletonGraphic>& anim, const Ref<RectTransform>& rect,
                     const std::vector<Ref<GameObject>>& bubbleList, float side, bool thenInterface) {
  App& a = app();
  Kill(a, rect.get());
  if (anim && anim->EnsureLoaded()) anim->SetAnimation(0, "Run", true);
  // With the default start place the boy runs from x = 600 to 150 and the girl from -600 to -150,
  // both at y = 691.
  SetAnchored(rect, {characterFrom.x * side, characterFrom.y});
  for (const auto& b : bubbleList) {
    if (!b) continue;
    Kill(a, b->transform());
    SetScale(b->transform(), 0);
  }
  Ref<MainMenu> self(this);
  // Holds its own copies of the animation and the bubble list, so only the interface step depends
  // on the menu still being there.
  auto arrived = [&a, self, anim, bubbleList, thenInterface] {
    if (anim) anim->SetAnimation(0, "Idle", true);
    auto* tweens = a.TryService<Tweens>();
    // Bubbles pop up 0.1 s apart: the third one waits 2 * 0.1 = 0.2 s. An empty entry still uses
    // up its turn.
    for (std::size_t i = 0; i < bubbleList.size(); ++i) {
      const auto& b = bubbleList[i];
      if (!b) continue;
      if (tweens)
        tweens->Scale(b->transform(), 1.0f, 0.25f).SetEase(Ease::OutBack).SetDelay(static_cast<float>(i) * 0.1f);
      else
        SetScale(b->transform(), 1);
    }
    if (thenInterface && self) self->InterfaceAnimation();
  };
  auto* tweens = a.TryService<Tweens>();
  // With nothing to animate, the character is put at its end place and the arrival steps run at
  // once.
  if (!rect || !tweens) {
    if (rect) SetAnchored(rect, {kCharacterToX * side, characterFrom.y});
    arrived();
    return;
  }
  tweens->AnchorPosX(rect.get(), kCharacterToX * side, kCharacterRunSeconds).SetEase(Ease::Linear).OnComplete(arrived);
}

void MainMenu::InterfaceAnimation() {
  auto* tweens = app().TryService<Tweens>();
  if (!tweens) return;
  // The callback holds the label rather than the menu, since it runs half a second later.
  Ref<ui::Label> caption = levelTxt;
  if (title)
    tweens->AnchorPosY(title.get(), kTitleToY, 0.5f).SetEase(Ease::OutBack).OnComplete([caption] {
      SetActive(caption, true);
    });
  // The delays stagger the parts: play at 0.4 s, side buttons and logo at 0.5 s, settings at 0.6
  // s. Each takes 0.5 s, so the last one settles 1.1 s after the characters arrive.
  if (playBtn) tweens->Scale(playBtn.get(), 1.0f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.4f);
  if (skinBtn) tweens->AnchorPosX(skinBtn.get(), kSkinBtnToX, 0.5f).SetEase(Ease::OutBack).SetDelay(0.5f);
  if (levelBtn) tweens->AnchorPosX(levelBtn.get(), kLevelBtnToX, 0.5f).SetEase(Ease::OutBack).SetDelay(0.5f);
  if (settingBtn) tweens->Scale(settingBtn.get(), 1.0f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.6f);
  if (titleLogo) tweens->AnchorPosY(titleLogo.get(), kTitleToY, 0.5f).SetEase(Ease::OutBack).SetDelay(0.5f);
}

// --- settings tray ---

void MainMenu::PressedSettingBtn() {
  // Flipped first, because Move is given the new state.
  expandSetting = !expandSetting;
  SettingsTray::Move(app(), expandSetting, boardSettingExpand.get(), {musicBtn.get(), soundBtn.get(), vibrateBtn.get()});
}

void MainMenu::CloseSettingsAtOnce() {
  SettingsTray::CloseAtOnce(app(), boardSettingExpand.get(), {musicBtn.get(), soundBtn.get(), vibrateBtn.get()});
  // Must match the closed tray, or the next press on the settings button would close it again
  // instead of opening it.
  expandSetting = false;
}

void MainMenu::ShowSwitchIcons() {
  // Each switch has an icon for on and one for off, and exactly one of the pair is made active.
  auto& user = UserConfig::Instance(app());
  SetActive(onMusic, user.Music());
  SetActive(offMusic, !user.Music());
  SetActive(onSound, user.Sound());
  SetActive(offSound, !user.Sound());
  SetActive(onVibrate, user.Vibrate());
  SetActive(offVibrate, !user.Vibrate());
}

void MainMenu::PressedMusicBtn() {
  auto& user = UserConfig::Instance(app());
  user.SetMusic(!user.Music());
  // Sent after the new value is stored, so a listener that reads UserConfig instead of the event's
  // data sees the same state.
  app().GetService<GameEventBus>().EmitWithData(events::ChangeMusic, user.Music());
  ShowSwitchIcons();
}

void MainMenu::PressedSoundBtn() {
  auto& user = UserConfig::Instance(app());
  user.SetSound(!user.Sound());
  ShowSwitchIcons();
}

void MainMenu::PressedVibrateBtn() {
  auto& user = UserConfig::Instance(app());
  user.SetVibrate(!user.Vibrate());
  ShowSwitchIcons();
}

void MainMenu::PressedNoAdsBtn() {
  // Start and Show read this same flag for the button, so it stays hidden at later openings too.
  UserConfig::Instance(app()).SetHasAds(false);
  SetActive(noAdsBtn, false);
}

}  // namespace pt::toilet
