#pragma once
// What the dog game's list entries share: each entry of a list (a chapter, a
// level, a skin, a day) grows in after the one before it, so a list that
// opens fills from its first entry on; the show/hide of the optional objects
// an entry names; the level label and the level pictures.
#include <string>
#include <vector>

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

// The picture of numbered level n in the lists ("IconLevel/" + n); a chapter
// shows its fifth level's.
std::string LevelIconPath(int level);
// The numbered levels whose picture the content lacks (the content check
// reports them on the list entries).
std::vector<int> MissingLevelIcons(App& app);

}  // namespace pt::dog
