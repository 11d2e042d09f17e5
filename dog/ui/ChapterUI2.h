#pragma once
// One entry of the chapter list: the chapter's levels ("1 - 10"), its stars
// out of 30 when it is open, the lock and the stars it asks for when it is
// not, and the picture of its fifth level. Pressing an open chapter opens its
// level list; pressing a locked one offers to unlock it for a video (the jump
// offer while the player has not reached the chapter before it, else the
// unlock offer).
#include "engine/ui/Graphic.h"

namespace pt::dog {

class ChapterUI2 : public Component {
 public:
  static constexpr float kGrowSeconds = 0.5f, kGrowStagger = 0.1f;
  // A locked chapter's requirement: this, then the stars that open a chapter.
  static constexpr const char* kToUnlock = "上一关";

  int ID = 0;  // 0-based chapter
  bool isLock = false;
  Ref<ui::Label> chapterTxt, starTxt, starToUnlockTxt;
  Ref<ui::Image> icon;
  Ref<GameObject> lockObj, unlockObj;

  void Init(int index);
  void PressedBtn();
};

// The stars of a chapter's ten levels.
int ChapterStars(App& app, int chapter);

}  // namespace pt::dog
