#pragma once
// The dog game's chapter list: the stars of the whole game out of 150 and one
// entry per chapter (five), made from the entry template on the first show and
// brought up to date on every later one.
#include <vector>

#include "dog/ui/ChapterUI2.h"
#include "dog/ui/UIMenu2.h"
#include "engine/content/Fields.h"
#include "engine/ui/Graphic.h"

namespace pt::dog {

class ChapterMenu2 : public UIMenu2 {
 public:
  std::vector<Ref<ChapterUI2>> chapterUIs;
  Ref<ui::Label> totalStarTxt;
  Ref<RectTransform> content;  // the scroll content, put back at its start on each show
  TemplateRef chapterUI;       // the entry template
  Ref<Transform> parentChapterUI;

  void Show() override;
  void Hide() override;
  void PressedBackBtn();
};

// "totalStar/150": the stars of the whole game, as both lists show them.
std::string TotalStarText(App& app);

}  // namespace pt::dog
