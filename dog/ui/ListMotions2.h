#pragma once
// What the dog game's list entries share: each entry of a list (a chapter, a
// level, a skin, a day) grows in after the one before it, so a list that
// opens fills from its first entry on; and the small show/hide helpers for
// the optional objects an entry names.
#include "engine/object/App.h"

namespace pt::dog {

inline void SetActive2(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// Scales `t` from 0 to 1 over `seconds` with the pop ease after `delay`,
// stopping what it was doing before; at full size at once without tweens.
void GrowIn(App& app, Transform* t, float seconds, float delay);

// The level label of every dog menu: "第" + n + "关".
std::string LevelLabel2(int level);

}  // namespace pt::dog
