#pragma once
// Stand-ins that let the dog game's frame be walked through before its
// gameplay and editor are in: a start that builds the current level when
// "Gameplay" opens, and an editor scene that leads back. The stand-in level
// itself drives the menus and lives with them (dog/ui/StandInLevel2.h).
#include "engine/object/Component.h"

namespace pt::dog {

// In "Gameplay": plays one of the dog game's two music clips and builds the current level.
class StandInStart2 : public Component {
 public:
  void Start() override;
};

// In "Editor": leaves the editor for "Gameplay".
class StandInEditor2 : public Component {
 public:
  void Leave();
};

}  // namespace pt::dog
