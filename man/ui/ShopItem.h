#pragma once
// ShopItem: one of the four video coin packs of the man game's shop. Each
// video watched counts towards the pack; at its target (VexaTool's table:
// 2, 5, 8, 10 videos) it pays its coins once and shows as paid out. When all
// four have paid out, the next showing of a pack starts them all over at 0.
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace pt::man {

class ShopItem : public Component {
 public:
  static constexpr const char* kAlreadyPaidLog = "已经领取";

  int Id = 1;   // the pack, 1 to 4
  int Max = 2;  // the videos it needs, as shown
  Ref<GameObject> ObjTxtVideo, ObjTxtGet, ObjHaveGet;
  Ref<ui::Label> TxtVideo;
  Ref<ui::Button> Btn;

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void Show();
  void OnClick();

 private:
  int listener_ = -1;
};

}  // namespace pt::man
