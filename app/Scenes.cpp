#include "app/Scenes.h"

#include "engine/object/App.h"

namespace pt {

void InstallScenes(App& app) {
  auto& scenes = app.scenes();
  scenes.AddScene(0, "Loading", "Scenes/Toilet/Loading");
  scenes.AddScene(1, "Hub", "Scenes/Toilet/Hub");
  scenes.AddScene(2, "DrawToPee", "Scenes/Toilet/DrawToPee");
  scenes.AddScene(3, "CutToPee", "Scenes/Toilet/CutToPee");
  scenes.AddScene(4, "SliceToPee", "Scenes/Toilet/SliceToPee");
  // Until the man game and the dog game are in this build their entries say
  // so and lead back to the toilet game as those games will.
  scenes.AddScene(5, "Home", "Scenes/ManComing");
  scenes.AddScene(197, "Loading2", "Scenes/DogComing");
  // Engine examples, reached by name only (--scene SliceDemo).
  scenes.AddScene(-1, "SliceDemo", "Scenes/SliceDemo");
}

}  // namespace pt
