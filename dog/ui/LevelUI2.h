#pragma once
// One entry of the level list: "第n关", the level's picture and, once the
// level is open, the stars it earned. Pressing an open level plays it (after
// the fade); a locked one does nothing.
#include <vector>

#include "engine/ui/Graphic.h"

namespace pt::dog {

class LevelUI2 : public Component {
 public:
  static constexpr float kGrowSeconds = 0.5f, kGrowStagger = 0.1f;

  int level = 1;
  bool isLock = false;
  Ref<ui::Label> levelTxt;
  Ref<ui::Image> icon;
  std::vector<Ref<GameObject>> stars;  // three, the first star first
  Ref<GameObject> lockObj;

  void Init(int level);
  void PressedBtn();
};

}  // namespace pt::dog
