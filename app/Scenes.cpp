#include "app/Scenes.h"

#include "engine/object/App.h"
#include "man/flow/LevelManager.h"

namespace pt {

void InstallScenes(App& app) {
  auto& scenes = app.scenes();
  scenes.AddScene(0, "Loading", "Scenes/Toilet/Loading");
  scenes.AddScene(1, "Hub", "Scenes/Toilet/Hub");
  scenes.AddScene(2, "DrawToPee", "Scenes/Toilet/DrawToPee");
  scenes.AddScene(3, "CutToPee", "Scenes/Toilet/CutToPee");
  scenes.AddScene(4, "SliceToPee", "Scenes/Toilet/SliceToPee");
  // The man game: the hub enters it by number, at its own entry scene (not
  // "Home", which is the man game's home screen); its code loads the rest by
  // name, its levels from its section catalogue.
  man::AddManScenes(app);
  // The dog game: the hub enters it by number; its own code loads its scenes
  // by name, so the others are reached by name only.
  scenes.AddScene(197, "Loading2", "Scenes/Dog/Loading2");
  scenes.AddScene(-1, "Gameplay", "Scenes/Dog/Gameplay");
  scenes.AddScene(-1, "Editor", "Scenes/Dog/Editor");
  // Engine examples, reached by name only (--scene SliceDemo).
  scenes.AddScene(-1, "SliceDemo", "Scenes/SliceDemo");
  // The man game's dialogs one after another (--scene ManDialogShowcase).
  scenes.AddScene(-1, "ManDialogShowcase", "Scenes/ManDialogShowcase");
}

}  // namespace pt
