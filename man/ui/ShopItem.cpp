/*
 * Draws one coin pack from the counts and paid flags kept in VexaTool, and turns a click into a
 * rewarded video. The item holds no progress itself, so Show rereads it after a change.
 */
#include "man/ui/ShopItem.h"

#include "engine/object/App.h"
#include "man/base/PrefManager.h"
#include "platform/SDKManager.h"

namespace pt::man {

void ShopItem::OnEnable() {
  App& a = app();
  bool allPaid = true;
  for (int k = 1; k <= VexaTool::kPackCount; ++k) allPaid = allPaid && VexaTool::IsGetShopItem(a, k);
  if (allPaid) {
    // Every count stands at its target, so one more video wraps each to 0.
    for (int k = 1; k <= VexaTool::kPackCount; ++k) {
      VexaTool::SetGetShopItem(a, k, 0);
      VexaTool::SetShopItem(a, k);
    }
  }
  Show();
}

// Hooked here rather than in OnEnable, so showing the item again does not add a second listener.
void ShopItem::Start() {
  if (auto* b = Btn.get()) listener_ = b->onClick.AddListener([this] { OnClick(); });
}

void ShopItem::OnDestroy() {
  if (auto* b = Btn.get()) b->onClick.RemoveListener(listener_);
}

void ShopItem::Show() {
  App& a = app();
  bool paid = VexaTool::IsGetShopItem(a, Id);
  if (auto* o = ObjTxtVideo.get()) o->SetActive(!paid);
  if (auto* o = ObjHaveGet.get()) o->SetActive(paid);
  if (auto* o = ObjTxtGet.get()) o->SetActive(false);
  // Max is only printed: a count of 1 with Max 5 reads "[1/5]".
  if (!paid && TxtVideo)
    TxtVideo->SetText("[" + std::to_string(VexaTool::GetShopItem(a, Id)) + "/" + std::to_string(Max) + "]");
}

void ShopItem::OnClick() {
  App& a = app();
  if (VexaTool::IsGetShopItem(a, Id)) {
    a.log().Info("{}", kAlreadyPaidLog);
    return;
  }
  // The item may be gone when the reward arrives: counting uses the captured app and id, and only
  // the redraw needs the item.
  Ref<ShopItem> self(this);
  App* ap = &a;
  int id = Id;
  SDKManager::Instance(a).ShowReward(
      [self, ap, id] {
        VexaTool::SetShopItem(*ap, id);
        if (auto* s = self.get()) s->Show();
        VexaTool::AddVideoWatchedCount(*ap, 1);
      },
      [] {});
}

}  // namespace pt::man
