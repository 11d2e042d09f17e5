/*
 * Turns the catalogue text into sections, combines them with the stored progress from PrefManager,
 * and picks which level scene to load next. Init loads the catalogue and then listens for
 * STARS_UPDATE; recordCompletion writes a result and publishes that event, which brings the star
 * totals up to date through onStarUpdate. The play methods move sectionIndex and levelIndex and
 * hand a scene name to SceneAnimCoverManager. AddManScenes builds its scene names in the same way,
 * so a level's scene can be found by the name playGame asks for.
 */
#include "man/flow/LevelManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/object/App.h"
#include "man/base/MessageManager.h"
#include "man/base/PrefManager.h"
#include "man/flow/SceneAnimCoverManager.h"
#include "man/flow/Scenes.h"

namespace pt::man {

LevelManager& LevelManager::Instance(App& app) { return app.GetService<LevelManager>(); }

// app_ is set first because Load reads resources, preferences and the log through it.
void LevelManager::Init(App& app) {
  app_ = &app;
  Load();
  MessageManager::Instance(app).Subscribe(Event::STARS_UPDATE, static_cast<const void*>(this),
                                          [this](const MessageArgs& a) {
                                            if (!a.empty()) onStarUpdate(ParamAt<std::int32_t>(a, 0));
                                          });
}

// The subscription's callback captures this, so it must be dropped before the object goes away.
// Without an earlier Init there is no app_ and nothing to drop.
void LevelManager::Release() {
  if (app_) MessageManager::Instance(*app_).UnsubscribeAll(this);
}

std::vector<LevelManager::Section> LevelManager::Parse(const std::string& text, const std::string& file,
                                                       std::vector<ContentError>& errors) {
  std::vector<Section> out;
  std::size_t start = 0;
  int lineNo = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // A "\r\n" pair is one line break: in "a\r\nb" end moves from 1 to 2 and the next line starts
    // at 3. Without this step the pair would count as two lines and the reported line numbers
    // would run ahead.
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
    ++lineNo;
    // Blank lines are skipped after being counted, so later errors still give the line's place in
    // the file.
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    std::string where = "line " + std::to_string(lineNo);
    // The last argument turns exceptions off; malformed text gives a discarded value, which the
    // next test reports.
    auto doc = nlohmann::json::parse(line, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      errors.push_back({file, where, "not a JSON object"});
      continue;
    }
    Section s;
    auto name = doc.find("name");
    if (name == doc.end() || !name->is_string() || name->get<std::string>().empty()) {
      errors.push_back({file, where + "/name", "a section needs a non-empty name"});
      continue;
    }
    s.name = name->get<std::string>();
    auto stars = doc.find("unlockStarCount");
    // The key may be left out; the section then keeps 0 and needs no stars to open.
    if (stars != doc.end()) {
      if (!stars->is_number_integer() || stars->get<int>() < 0) {
        errors.push_back({file, where + "/unlockStarCount", "must be a whole number of 0 or more"});
        continue;
      }
      s.unlockStarCount = stars->get<int>();
    }
    auto scenes = doc.find("sceneName");
    if (scenes == doc.end() || !scenes->is_array() || scenes->empty()) {
      errors.push_back({file, where + "/sceneName", "a section needs a list of scene numbers"});
      continue;
    }
    // One bad number rejects the whole section: [1, 2, -3] adds nothing to the result. The flag is
    // needed because a continue inside the inner loop would just move on to the next number.
    bool ok = true;
    for (auto& n : *scenes) {
      if (!n.is_number_integer() || n.get<int>() < 0) {
        errors.push_back({file, where + "/sceneName", "scene numbers are whole numbers of 0 or more"});
        ok = false;
        break;
      }
      s.sceneName.push_back(n.get<int>());
    }
    if (!ok) continue;
    s.totalStars = 3 * s.levelCount();
    out.push_back(std::move(s));
  }
  return out;
}

void LevelManager::Load() {
  if (loaded_) return;
  // Set before reading, so a missing catalogue is logged once and not tried again.
  loaded_ = true;
  auto text = app_->GetService<Resources>().LoadText(kCatalogPath);
  if (!text) {
    app_->log().Error("man game: no section catalogue '{}'", kCatalogPath);
    return;
  }
  std::vector<ContentError> errors;
  // Bad lines are logged but do not stop the game; the accepted sections are still used, and their
  // indexes count accepted sections, not lines.
  levelData = Parse(*text, kCatalogPath, errors);
  for (auto& e : errors) app_->log().Error("{}", e.ToString());
  auto& pm = PrefManager::Instance(*app_);
  totalStars = totalStarGeted = 0;
  for (int i = 0; i < getSectionCount(); ++i) {
    auto& s = levelData[i];
    s.starGeted = 0;
    for (int j = 0; j < s.levelCount(); ++j) s.starGeted += pm.getStar(i, j);
    totalStars += s.totalStars;
    totalStarGeted += s.starGeted;
  }
}

// The fallback is static because a reference is returned and has to outlive the call.
const LevelManager::Section& LevelManager::getSection(int i) const {
  static const Section kNone{};
  return i >= 0 && i < getSectionCount() ? levelData[i] : kNone;
}

int LevelManager::getLevelCountBeforeSection(int s) const {
  int n = 0;
  for (int i = 0; i < s && i < getSectionCount(); ++i) n += levelData[i].levelCount();
  return n;
}

// Levels are numbered across all sections from 1: after a first section of 5 levels, levelIndex 2
// of the second gives 5 + 2 + 1 = "8".
std::string LevelManager::getLevelName() const {
  return std::to_string(getLevelCountBeforeSection(sectionIndex) + levelIndex + 1);
}

// Here the number restarts in each section and spaces become underscores: "Big City" with
// levelIndex 0 gives "Big_City-1".
std::string LevelManager::getAnalyticLevelName() const {
  std::string name = getCurrentSection().name;
  std::replace(name.begin(), name.end(), ' ', '_');
  return name + "-" + std::to_string(levelIndex + 1);
}

std::string LevelManager::getSceneName(int section, int level) const {
  const Section& s = getSection(section);
  if (level < 0 || level >= s.levelCount()) return {};
  return s.name + "_" + std::to_string(s.sceneName[level]);
}

// The total over all sections counts, so stars earned in one section help to open another.
bool LevelManager::isSectionOpen(int s) const { return totalStarGeted >= getSection(s).unlockStarCount; }

// The stored value is the index of the furthest open level: 2 opens levels 0, 1 and 2.
bool LevelManager::isLevelOpen(int s, int level) const {
  return level >= 0 && level <= PrefManager::Instance(*app_).getUnlockLevel(s);
}

// Completing the last of 5 levels (index 4) stores 5, which equals the level count.
bool LevelManager::isSectionCleared(int s) const {
  return PrefManager::Instance(*app_).getUnlockLevel(s) >= getSection(s).levelCount();
}

// Searches from the last section down and takes the first open one that has progress or follows a
// cleared section; section 0 is the fallback. It also changes sectionIndex, so it is more than a
// query.
int LevelManager::getContinueSectionIndex() {
  int result = 0;
  auto& pm = PrefManager::Instance(*app_);
  for (int i = getSectionCount() - 1; i > 0; --i) {
    if (!isSectionOpen(i)) continue;
    if (pm.getUnlockLevel(i) != 0 || isSectionCleared(i - 1)) {
      result = i;
      break;
    }
  }
  sectionIndex = result;
  return result;
}

void LevelManager::continueGamePlay() {
  sectionIndex = getContinueSectionIndex();
  // A cleared section of 5 levels stores 5, one past the last index, so the minimum brings it back
  // to 4. The max keeps an empty section from giving -1.
  int last = std::max(0, getCurrentSection().levelCount() - 1);
  levelIndex = std::min(PrefManager::Instance(*app_).getUnlockLevel(sectionIndex), last);
  playGame();
}

void LevelManager::playGame() {
  const Section& s = getCurrentSection();
  if (s.levelCount() == 0) {
    app_->log().Error("man game: section {} has no levels", sectionIndex);
    return;
  }
  if (levelIndex >= s.levelCount()) levelIndex = s.levelCount() - 1;
  if (levelIndex < 0) levelIndex = 0;
  std::string name = s.name + "_" + std::to_string(s.sceneName[levelIndex]);
  // Counts repeats in a row: the first start of a scene gives 0, the next start of the same one
  // gives 1, and another scene resets it.
  if (name == lastSceneName) {
    ++sameLevelCount;
  } else {
    sameLevelCount = 0;
    lastSceneName = name;
  }
  app_->log().Info("text:{}", name);
  SceneAnimCoverManager::loadScene(*app_, name);
}

void LevelManager::playNext() {
  ++levelIndex;
  if (levelIndex < getCurrentSection().levelCount()) {
    playGame();
    return;
  }
  // After the very last level the index is put back on that level, so the current level stays
  // valid while the section list is shown.
  if (sectionIndex >= getSectionCount() - 1) {
    levelIndex = getCurrentSection().levelCount() - 1;
    SceneAnimCoverManager::loadScene(*app_, kSectionScene);
    return;
  }
  ++sectionIndex;
  levelIndex = 0;
  // sectionIndex has already moved on, so when the section list opens the current section is the
  // locked one.
  if (!isSectionOpen(sectionIndex)) {
    showStarUnlockTip = true;
    SceneAnimCoverManager::loadScene(*app_, kSectionScene);
  } else {
    playGame();
  }
}

void LevelManager::recordCompletion(int stars) {
  auto& pm = PrefManager::Instance(*app_);
  auto& bus = MessageManager::Instance(*app_);
  // True just for a first completion: with 2 stored, finishing index 2 stores 3, and a replay
  // finds 3 <= 2 false and counts no second pass.
  if (pm.getUnlockLevel(sectionIndex) <= levelIndex) {
    pm.setUnlockLevel(sectionIndex, levelIndex + 1);
    pm.setLevelPassed(pm.getLevelPassed() + 1);
    bus.Publish(Event::NEW_LEVEL_PASSED);
  }
  if (pm.getStar(sectionIndex, levelIndex) < stars) {
    pm.setStar(sectionIndex, levelIndex, stars);
    // Published after setStar, because onStarUpdate reads the stars back from PrefManager.
    bus.Publish(Event::STARS_UPDATE, sectionIndex);
  }
}

// Recounts the section and adds the difference to the total: from 7 to 9 stars adds 2. A repeated
// message for unchanged stars adds 0.
void LevelManager::onStarUpdate(int section) {
  if (section < 0 || section >= getSectionCount()) return;
  auto& s = levelData[section];
  auto& pm = PrefManager::Instance(*app_);
  int now = 0;
  for (int j = 0; j < s.levelCount(); ++j) now += pm.getStar(section, j);
  totalStarGeted += now - s.starGeted;
  s.starGeted = now;
}

}  // namespace pt::man

namespace pt::man {

void AddManScenes(App& app) {
  auto& scenes = app.scenes();
  scenes.AddScene(kEntryScene, kEntrySceneName, "Scenes/Man/ManLoading");
  scenes.AddScene(-1, kHomeScene, "Scenes/Man/Home");
  scenes.AddScene(-1, kSectionScene, "Scenes/Man/Section");
  scenes.AddScene(-1, kLevelScene, "Scenes/Man/Level");
  auto text = app.GetService<Resources>().LoadText(LevelManager::kCatalogPath);
  if (!text) return;
  std::vector<ContentError> errors;
  for (auto& s : LevelManager::Parse(*text, LevelManager::kCatalogPath, errors))
    for (int n : s.sceneName) {
      std::string name = s.name + "_" + std::to_string(n);
      // A scene number listed twice, or a scene already in the table, is not added again.
      if (!scenes.Find(name)) scenes.AddScene(-1, name, "Scenes/Man/Levels/" + name);
    }
}

}  // namespace pt::man
