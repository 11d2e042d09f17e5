#include "dog/ui/ChapterUI2.h"

#include "core/ui/PanelMotions.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/ListPieces2.h"
#include "dog/ui/UIManager2.h"

namespace pt::dog {

int ChapterStars(App& app, int chapter) {
  // The ten levels before the next chapter's first are this chapter's.
  return UserConfig2::Instance(app).Get10Scores(FirstLevelOf(chapter + 1));
}

void ChapterUI2::Init(int index) {
  App& a = app();
  ID = index;
  PopIn(a, transform(), kGrowSeconds, kGrowStagger * static_cast<float>(index));
  int first = FirstLevelOf(index);
  if (chapterTxt) chapterTxt->SetText(std::to_string(first) + " - " + std::to_string(first + kLevelsPerChapter - 1));
  isLock = !UserConfig2::Instance(a).IsChapterOpen(index);
  SetActive2(lockObj, isLock);
  SetActive2(unlockObj, !isLock);
  if (isLock) {
    if (starToUnlockTxt) starToUnlockTxt->SetText(kToUnlock + std::to_string(kStarsToOpenChapter));
  } else if (starTxt) {
    starTxt->SetText(std::to_string(ChapterStars(a, index)) + "/" + std::to_string(kLevelsPerChapter * kMaxStarsPerLevel));
  }
  // The chapter's face is the picture of its fifth level.
  if (icon) icon->SetSprite(LevelIconPath(first + 4));
}

void ChapterUI2::PressedBtn() {
  App& a = app();
  auto& ui = UIManager2::Instance(a);
  int chapter = ID;  // the shows below may hide this entry's list
  if (isLock) {
    if (UserConfig2::Instance(a).ChapterOfferFor(chapter) == eChapterOffer::Jump) ui.ShowJumpoff(chapter);
    else ui.ShowUnlockLevel(chapter);
    return;
  }
  if (ui.chapterMenu) ui.chapterMenu->Hide();
  ui.ShowLevelMenu(chapter);
}

}  // namespace pt::dog
