#pragma once
// LevelManager: the man game's catalogue of sections and levels, read once
// from the text resource "LevelConfig/sectionConfig" (one JSON object a line:
// unlockStarCount, name, sceneName), which sections and levels are open, and
// the current section and level of this run (not saved). Sections open with
// stars in total, levels within a section by its stored unlockLevel_.
//
//   auto& lm = LevelManager::Instance(app);
//   lm.continueGamePlay();
#include <string>
#include <vector>

#include "engine/content/ContentCheck.h"

namespace pt {
class App;
}

namespace pt::man {

class LevelManager {
 public:
  static constexpr const char* kCatalogPath = "LevelConfig/sectionConfig";

  struct Section {
    int unlockStarCount = 0;
    std::string name;
    std::vector<int> sceneName;
    int totalStars = 0;  // 3 per level
    int starGeted = 0;   // stored stars of the section's levels
    int levelCount() const { return static_cast<int>(sceneName.size()); }
  };

  static LevelManager& Instance(App& app);
  void Init(App& app);
  void Release();

  std::vector<Section> levelData;
  int sectionIndex = 0, levelIndex = 0;
  int totalStars = 0, totalStarGeted = 0;
  std::string lastSceneName;
  int sameLevelCount = 0;
  // The run's level state other screens read: the stars the current level
  // earns with its time so far (GameController), a star-unlock tip the
  // section list owes the player, and the hidden test mode (every section
  // and level opens on tap; switched in the settings dialog).
  int starCount = 0;
  bool showStarUnlockTip = false;
  int tipSectionIndex = 0;  // the locked section a star-unlock tip tells of
  bool openEdit = false;

  int getSectionCount() const { return static_cast<int>(levelData.size()); }
  // Section i (a section without levels when i is out of range).
  const Section& getSection(int i) const;
  const Section& getCurrentSection() const { return getSection(sectionIndex); }
  int getLevelCountBeforeSection(int s) const;
  std::string getLevelName() const;
  std::string getAnalyticLevelName() const;
  // The scene of a level of a section: name + "_" + scene number.
  std::string getSceneName(int section, int level) const;

  bool isSectionOpen(int s) const;
  bool isLevelOpen(int s, int level) const;
  bool isSectionCleared(int s) const;

  int getContinueSectionIndex();
  void continueGamePlay();
  void playGame();
  void playNext();
  // The records of a won level, written once per outcome whoever calls:
  // the first completion opens the next level and counts a pass
  // (NEW_LEVEL_PASSED); more stars than stored are kept (STARS_UPDATE).
  void recordCompletion(int stars);
  void onStarUpdate(int section);

  // Reads a catalogue's text; bad lines are reported to `errors` (file, line, field) and skipped.
  static std::vector<Section> Parse(const std::string& text, const std::string& file,
                                    std::vector<ContentError>& errors);

 private:
  void Load();
  App* app_ = nullptr;
  bool loaded_ = false;
};

}  // namespace pt::man

namespace pt::man {
// Adds the man game's scenes to the App's scene table: its entry at build
// index 5, "Home", "Section", "Level", and one scene per level of the
// catalogue, "Scenes/Man/Levels/" + section name + "_" + scene number.
void AddManScenes(App& app);
}  // namespace pt::man
