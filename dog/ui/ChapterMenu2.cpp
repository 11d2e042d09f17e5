/*
 * Shows the chapter list and fills it from the player's profile. The first Show spawns the entries
 * and keeps them in chapterUIs; later ones run Init on the same entries, so stars and locks follow
 * the profile.
 */
#include "dog/ui/ChapterMenu2.h"

#include "core/pool/ObjectPool.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/MineSDKManager2.h"
#include "dog/ui/UIManager2.h"

namespace pt::dog {

// With 42 stars earned over 50 levels of three stars this gives "42/150".
std::string TotalStarText(App& app) {
  return std::to_string(UserConfig2::Instance(app).TotalStar()) + "/" + std::to_string(kMaxLevel * kMaxStarsPerLevel);
}

void ChapterMenu2::Show() {
  App& a = app();
  UIMenu2::Show();
  if (content) content->SetAnchoredPosition({0, 0});
  if (totalStarTxt) totalStarTxt->SetText(TotalStarText(a));
  if (chapterUIs.empty()) {
    for (int c = 0; c < kChapterCount; ++c) {
      ChapterUI2* entry = ObjectPool2::Spawn<ChapterUI2>(a, chapterUI, parentChapterUI.get());
      if (!entry) {
        // The same template serves every chapter, so one failure ends the loop. If nothing was
        // added, the list stays empty and the next Show tries again.
        a.log().Error("ChapterMenu2: the entry template \"{}\" has no ChapterUI2", chapterUI.path);
        break;
      }
      // Set before Init, which starts the pop-in on this same transform.
      entry->transform()->SetLocalScale({1, 1, 1});
      chapterUIs.emplace_back(entry);
      entry->Init(c);
    }
  } else {
    for (std::size_t c = 0; c < chapterUIs.size(); ++c)
      if (chapterUIs[c]) chapterUIs[c]->Init(static_cast<int>(c));
  }
  auto& sdk = MineSDKManager2::Get(a);
  sdk.ShowBanner("0");
  sdk.ShowInters();
}

void ChapterMenu2::Hide() {
  UIMenu2::Hide();
  if (!destroyRequested()) gameObject()->SetActive(false);
}

void ChapterMenu2::PressedBackBtn() {
  Hide();
  UIManager2::Instance(app()).ShowMainMenu();
}

}  // namespace pt::dog
