/*
 * Reads the player's level from UserConfig when the hub is shown and again when play is pressed,
 * and uses that level's record to choose the scene. The three buttons hand over a callback that
 * hides the menu through a Ref, so it does nothing if the menu is gone by then.
 */
#include "toilet/manager/HubMenu.h"

#include "toilet/manager/GameManager.h"
#include "toilet/manager/GameSwitch.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/manager/UserConfig.h"

namespace pt::toilet {

void HubMenu::Start() {
  ShowLevel();
  if (noticeText) noticeText->gameObject()->SetActive(false);
  // The sound manager hangs under the game manager; whichever starts first makes it.
  auto& gm = GameManager::Instance(app());
  SoundManager::InitInstance(app(), gm.transform());
  if (auto* sound = SoundManager::instance(app())) sound->PlayBGMusic("Music" + std::to_string(app().random().Range(1, 3)));
}

void HubMenu::ShowLevel() {
  if (levelText) levelText->SetText("关卡 " + std::to_string(UserConfig::Instance(app()).CurLevel()));
}

void HubMenu::HideMainMenu() {
  if (mainMenu) mainMenu->SetActive(false);
}

void HubMenu::PressedPlay() {
  App& a = app();
  int level = UserConfig::Instance(a).CurLevel();
  const LevelData* d = GameManager::Levels(a).Find(level);
  // Find returns null for a number outside the loaded list, which may be shorter than MAX_LEVEL,
  // so both tests are needed before `d` is read below.
  if (level > GameManager::MAX_LEVEL || !d) {
    if (noticeText) {
      noticeText->SetText(kMoreLevelsNotice);
      noticeText->gameObject()->SetActive(true);
    }
    return;
  }
  Ref<HubMenu> self(this);
  // A record with mode 1 loads scene 1 + 2 = 3.
  GameManager::Instance(a).LoadScene(PlayScene(static_cast<eMode>(d->mode)), [self] {
    if (self) self->HideMainMenu();
  });
}

void HubMenu::PressedDogGame() {
  Ref<HubMenu> self(this);
  SwitchToOtherGame(app(), OtherGame::Dog, false, [self] {
    if (self) self->HideMainMenu();
  });
}

void HubMenu::PressedManGame() {
  Ref<HubMenu> self(this);
  SwitchToOtherGame(app(), OtherGame::Man, false, [self] {
    if (self) self->HideMainMenu();
  });
}

}  // namespace pt::toilet
