#pragma once
// Stand-ins that let the dog game's frame be walked through before its
// gameplay, menus and editor are in: a level with a dog and a hive whose two
// buttons end it won or lost over the game's own "EndGame" event, a start
// that builds the current level when "Gameplay" opens, and an editor scene
// that leads back.
#include "dog/manager/LevelBase2.h"
#include "engine/ui/Graphic.h"

namespace pt::dog {

class StandInLevel2 : public LevelBase2 {
 public:
  Ref<ui::Label> levelTxt;
  Ref<GameObject> playButtons, endButtons, winObj, loseObj;

  void Start() override;
  // The two ends of a level: "EndGame" with true (the dogs survived) or false.
  void Win();
  void Lose();
  // After the end: the level anew, or back to the toilet game.
  void Replay();
  void Leave();

 private:
  void OnEndGame();
};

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
