#pragma once
// The level list of one chapter: the game's stars out of 150, the chapter's
// levels ("11-20"), how far the player got in it (levels open out of 10) and
// its stars out of 30, and one entry per level, made on the first show and
// brought up to date for the chapter shown on every later one.
#include <vector>

#include "dog/ui/LevelUI2.h"
#include "dog/ui/UIMenu2.h"
#include "engine/content/Fields.h"
#include "engine/ui/Graphic.h"

namespace pt::dog {

class LevelMenu2 : public UIMenu2 {
 public:
  int curChapter = 0;
  std::vector<Ref<LevelUI2>> levelUIs;
  Ref<ui::Label> progressTotalStarTxt, progressChapterTxt, progressLevelTxt, progressChapterStarTxt;
  Ref<ui::Image> progressLevelImg, progressChapterStarImg;  // filled images
  TemplateRef levelUI;  // the entry template
  Ref<Transform> parentLevelUI;

  void Show() override;
  void Hide() override;
  void PressedBackBtn();
  // Levels of chapter `chapter` the player has opened (0 to 10).
  static int OpenLevels(int bestLevel, int chapter);
};

}  // namespace pt::dog
