/*
 * Fills the level list for curChapter from the player's profile. Each Show works out the chapter's
 * range, open levels and stars, then makes the entries or points the existing ones at the new
 * chapter's levels. Set curChapter before calling Show, as nothing here refreshes the list when it
 * changes later.
 */
#include "dog/ui/LevelMenu2.h"

#include <algorithm>

#include "core/pool/ObjectPool.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/ChapterMenu2.h"
#include "dog/ui/ChapterUI2.h"
#include "dog/ui/MineSDKManager2.h"
#include "dog/ui/UIManager2.h"

namespace pt::dog {

// With ten levels a chapter and best level 13, chapter 0 gives 13, cut to 10; chapter 1 gives 3;
// chapter 2 gives -7, raised to 0.
int LevelMenu2::OpenLevels(int bestLevel, int chapter) {
  // The best level is the furthest one open: within the chapter it counts the
  // chapter's open levels, past it the whole chapter is open.
  return std::clamp(bestLevel - chapter * kLevelsPerChapter, 0, kLevelsPerChapter);
}

void LevelMenu2::Show() {
  App& a = app();
  UIMenu2::Show();
  auto& user = UserConfig2::Instance(a);
  // A chapter out of range shows the nearest valid one; curChapter itself keeps its value.
  int c = std::clamp(curChapter, 0, kChapterCount - 1);
  int first = FirstLevelOf(c);
  if (progressTotalStarTxt) progressTotalStarTxt->SetText(TotalStarText(a));
  if (progressChapterTxt)
    progressChapterTxt->SetText(std::to_string(first) + "-" + std::to_string(first + kLevelsPerChapter - 1));
  int open = OpenLevels(user.BestLevel(), c);
  if (progressLevelTxt) progressLevelTxt->SetText(std::to_string(open) + "/" + std::to_string(kLevelsPerChapter));
  // The cast keeps the fraction: 3 of 10 fills 0.3, where integer division would give 0.
  if (progressLevelImg) progressLevelImg->SetFillAmount(static_cast<float>(open) / kLevelsPerChapter);
  int stars = ChapterStars(a, c);
  constexpr int kChapterStars = kLevelsPerChapter * kMaxStarsPerLevel;
  if (progressChapterStarTxt) progressChapterStarTxt->SetText(std::to_string(stars) + "/" + std::to_string(kChapterStars));
  if (progressChapterStarImg) progressChapterStarImg->SetFillAmount(static_cast<float>(stars) / kChapterStars);
  // Entries are spawned once and reused. If the first spawn fails the list stays empty, so the
  // next Show tries again.
  if (levelUIs.empty()) {
    for (int i = 0; i < kLevelsPerChapter; ++i) {
      LevelUI2* entry = ObjectPool2::Spawn<LevelUI2>(a, levelUI, parentLevelUI.get());
      if (!entry) {
        a.log().Error("LevelMenu2: the entry template \"{}\" has no LevelUI2", levelUI.path);
        break;
      }
      entry->transform()->SetLocalScale({1, 1, 1});
      levelUIs.emplace_back(entry);
      entry->Init(first + i);
    }
  } else {
    for (std::size_t i = 0; i < levelUIs.size(); ++i)
      if (levelUIs[i]) levelUIs[i]->Init(first + static_cast<int>(i));
  }
  auto& sdk = MineSDKManager2::Get(a);
  sdk.ShowBanner("0");
  sdk.ShowInters();
}

void LevelMenu2::Hide() {
  UIMenu2::Hide();
  // An object already on its way to destruction is not switched off any more.
  if (!destroyRequested()) gameObject()->SetActive(false);
}

void LevelMenu2::PressedBackBtn() {
  Hide();
  UIManager2::Instance(app()).ShowChapterMenu();
}

}  // namespace pt::dog
