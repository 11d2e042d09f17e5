#pragma once
// The dog game's loading scene ("Loading2"), run on every entry into the dog
// game: forgets a custom level left over from an earlier visit, makes the
// custom-level folder and gives the player the preset custom levels not given
// yet, reads the profile, then loads "Gameplay" behind a bar that follows
// the real work of the load.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/object/App.h"
#include "engine/ui/Graphic.h"

namespace pt::dog {

class LoadingManager2 : public Component {
 public:
  static constexpr float kStartDelay = 0.5f;    // real seconds before the presets and the load
  static constexpr float kBarFillSeconds = 0.5f;  // from 90 % to full, real time
  static constexpr const char* kPresetFolder = "LevelCustomPreset/";
  static constexpr const char* kPresets[] = {"1", "2", "3", "4"};

  Ref<ui::Image> loadingImg;
  Ref<GameObject> vfx;
  Ref<GameObject> loadingObj;
  Ref<GameObject> noticePanel;
  // Presets are to be copied in this run's start sequence.
  bool IsCreateFolder = false;

  void Start() override;
  void Update() override;

  // Copies the preset `mapName` ("LevelCustomPreset/" + mapName) into the
  // folder as mapName + ".lvl", replacing a file of that name; false (and a
  // log line naming the file) when the resource or the write fails.
  bool CopyFileMapEditor(const std::string& mapName);
  // The presets not given to this player yet, in order.
  std::vector<std::string> PresetsToGive() const;
  // The running background load of "Gameplay", once started.
  const std::shared_ptr<AsyncOperation>& load() const { return load_; }

 private:
  void PrepareCustomLevelFolder();
  void GivePresets();
  Seq StartUp();

  std::shared_ptr<AsyncOperation> load_;
  bool filling_ = false;
};

}  // namespace pt::dog
