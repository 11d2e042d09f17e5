#pragma once
// The little of the dog player's profile that the frame (loading scene, game
// manager, sound manager, stand-in level) uses. It stands where the dog
// profile (UserConfig2) will: the frame reaches it only through DogProfile(app),
// so the profile takes its place in this one file.
#include <string>
#include <vector>

#include "engine/object/App.h"

namespace pt::dog {

struct FrameProfile {
  int curLevel = 1;
  // The custom level being played or edited, by name; empty while the
  // numbered levels are played.
  std::string CustomLevel;
  bool isEditting = false;
  // The custom levels found in the folder by LoadLevelEditor, by file name.
  std::vector<std::string> CustomLevels;

  int CurLevel() const { return curLevel; }
  void SetCurLevel(int n) { curLevel = n; }
  // Reads the store: the game resumes at the best level.
  void Init(App& app);
  // The music and sound switches, on unless stored as 0.
  bool Music(App& app) const;
  bool Sound(App& app) const;
  // Lists the ".lvl" files of the custom-level folder.
  void LoadLevelEditor(App& app);
};

inline FrameProfile& DogProfile(App& app) { return app.GetService<FrameProfile>(); }

// The custom-level folder under the player's data folder.
std::string CustomLevelFolder(App& app);

}  // namespace pt::dog
