/*
 * Offers a locked chapter in exchange for a rewarded video. Show stores the chapter in id, and the
 * reward callback reads it back once the video has paid out. Both ways out end in Hide, which
 * brings the banner back.
 */
#include "dog/ui/ChapterOffer2.h"

#include "core/ui/PanelMotions.h"
#include "dog/profile/UserConfig2.h"
#include "dog/ui/MineSDKManager2.h"
#include "dog/ui/UIManager2.h"

namespace pt::dog {

void ChapterOffer2::Show(int chapter) {
  App& a = app();
  UIMenu2::Show();
  id = chapter;
  PopIn(a, board.get());
  LateButtons(a, takeItBtn.get(), skipBtn.get(), skipDelay);
  auto& sdk = MineSDKManager2::Get(a);
  sdk.ShowInters();
  sdk.ShowBigNative();
}

void ChapterOffer2::PressedTakeItBtn() {
  App& a = app();
  Ref<ChapterOffer2> self(this);
  MineSDKManager2::Get(a).ShowReward([&a, self] {
    if (!self) return;
    // The unlock comes before the list is shown, because its entries read their lock from the
    // profile as they are filled.
    UserConfig2::Instance(a).UnlockChapter(self->id);
    // The list shows the chapter open; it comes back to the front.
    UIManager2::Instance(a).ShowChapterMenu();
    self->Hide();
  });
}

void ChapterOffer2::PressedNoThanksBtn() { Hide(); }

void ChapterOffer2::Hide() {
  MineSDKManager2::Get(app()).ShowBanner("0");
  UIMenu2::Hide();
  if (!destroyRequested()) gameObject()->SetActive(false);
}

}  // namespace pt::dog
