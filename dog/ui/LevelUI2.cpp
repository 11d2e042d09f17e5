/*
 * Shows one level of the list and starts it when pressed. Init caches the lock in isLock, and
 * PressedBtn relies on that until the next Init.
 */
#include "dog/ui/LevelUI2.h"

#include "core/ui/PanelMotions.h"
#include "dog/manager/GameManager2.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/FadeMenu2.h"
#include "dog/ui/ListPieces2.h"
#include "dog/ui/UIManager2.h"

namespace pt::dog {

void LevelUI2::Init(int n) {
  App& a = app();
  level = n;
  // The delay follows the place in the chapter: level 11 starts at once, level 20 after 0.9 s.
  PopIn(a, transform(), kGrowSeconds, kGrowStagger * static_cast<float>((n - 1) % kLevelsPerChapter));
  if (levelTxt) levelTxt->SetText(LevelLabel2(n));
  auto& user = UserConfig2::Instance(a);
  isLock = !user.IsLevelOpen(n);
  SetActive2(lockObj, isLock);
  int score = isLock ? 0 : user.GetScoreLevel(n);
  // A score of 2 lights stars 0 and 1.
  for (std::size_t i = 0; i < stars.size(); ++i) SetActive2(stars[i], static_cast<int>(i) < score);
  if (icon) icon->SetSprite(LevelIconPath(n));
}

void LevelUI2::PressedBtn() {
  if (isLock) return;
  App& a = app();
  // The number is copied, so the fade's callback does not need this entry.
  int n = level;
  FadeMenu2::Fade(a, [&a, n] {
    UserConfig2::Instance(a).SetCurLevel(n);
    auto& ui = UIManager2::Instance(a);
    if (ui.levelMenu) ui.levelMenu->Hide();
    ui.ShowIngameMenu();
    GameManager2::Instance(a).LoadLevel();
  });
}

}  // namespace pt::dog
