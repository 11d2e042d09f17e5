#pragma once
// What the dog game's list entries share: the show/hide of the optional
// objects an entry names, the level label and the level pictures. (Each entry
// of a list grows in after the one before it: PopIn of core/ui/PanelMotions.h
// with a delay.)
#include <string>
#include <vector>

#include "engine/object/App.h"

namespace pt::dog {

inline void SetActive2(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// The level label of every dog menu: "第" + n + "关".
std::string LevelLabel2(int level);

// The picture of numbered level n in the lists ("IconLevel/" + n); a chapter
// shows its fifth level's.
std::string LevelIconPath(int level);
// The numbered levels whose picture the content lacks (the content check
// reports them on the list entries).
std::vector<int> MissingLevelIcons(App& app);

}  // namespace pt::dog
