#include "dog/manager/LoadingManager2.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "dog/manager/CustomLevelFolder.h"
#include "dog/manager/FramePrefKeys.h"
#include "dog/manager/Scenes2.h"
#include "engine/content/Content.h"
#include "engine/prefs/PlayerPrefs.h"
#include "dog/profile/UserConfig2.h"
#include "engine/tween/Tweens.h"

namespace pt::dog {

namespace {

std::set<std::string> SplitNames(const std::string& text) {
  std::set<std::string> out;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');)
    if (!part.empty()) out.insert(part);
  return out;
}

}  // namespace

void LoadingManager2::Start() {
  App& a = app();
  a.log().SetEnabled(false);
  a.targetFrameRate = 60;
  // A custom level or the editor left open when the player switched games
  // would otherwise start at once on this entry, instead of the menus.
  auto& profile = UserConfig2::Instance(a);
  profile.SetCustomLevel(nullptr);
  profile.mapName.clear();
  profile.isEditting = false;
  PrepareCustomLevelFolder();
  if (loadingObj) loadingObj->SetActive(false);
  if (vfx) vfx->SetActive(true);
  if (loadingImg) loadingImg->SetFillAmount(0);
  profile.Init();
  StartSequence(StartUp());
}

void LoadingManager2::PrepareCustomLevelFolder() {
  std::error_code ec;
  std::string folder = CustomLevelFolder(app());
  std::filesystem::create_directories(folder, ec);
  if (ec) app().log().Error("cannot create the folder '{}': {}", folder, ec.message());
  IsCreateFolder = !PresetsToGive().empty();
}

std::vector<std::string> LoadingManager2::PresetsToGive() const {
  auto given = SplitNames(app().GetService<PlayerPrefs>().GetString(prefs::PresetsGiven));
  std::vector<std::string> out;
  for (const char* name : kPresets)
    if (!given.count(name)) out.push_back(name);
  return out;
}

bool LoadingManager2::CopyFileMapEditor(const std::string& mapName) {
  App& a = app();
  std::string res = kPresetFolder + mapName;
  auto bytes = a.GetService<Resources>().LoadBytes(res);
  if (!bytes) {
    a.log().Error("preset custom level '{}' is missing", res);
    return false;
  }
  // Written beside the target and renamed over it, so a failed copy never
  // leaves half a level where the player's list would read it.
  std::filesystem::path target = std::filesystem::path(CustomLevelFolder(a)) / (mapName + ".lvl");
  std::filesystem::path temp = target;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    if (!out) {
      a.log().Error("cannot write '{}'", temp.string());
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    a.log().Error("cannot write '{}': {}", target.string(), ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

void LoadingManager2::GivePresets() {
  auto& prefs = app().GetService<PlayerPrefs>();
  auto given = SplitNames(prefs.GetString(prefs::PresetsGiven));
  for (const std::string& name : PresetsToGive()) {
    // Only a preset that reached the folder counts as given: one that failed
    // is tried again on the next start.
    if (!CopyFileMapEditor(name)) continue;
    given.insert(name);
    std::string text;
    for (const std::string& g : given) text += (text.empty() ? "" : ",") + g;
    prefs.SetString(prefs::PresetsGiven, text);
  }
}

Seq LoadingManager2::StartUp() {
  co_await WaitRealtime(kStartDelay);
  if (IsCreateFolder) {
    IsCreateFolder = false;
    GivePresets();
  }
  UserConfig2::Instance(app()).LoadLevelEditor(ListCustomLevelFiles(app()));
  if (loadingObj) loadingObj->SetActive(true);
  if (vfx) vfx->SetActive(false);
  load_ = app().scenes().LoadSceneAsync(kGameplayScene);
  if (load_) load_->allowSceneActivation = false;
}

void LoadingManager2::Update() {
  if (!load_ || load_->isDone()) return;
  // The bar shows the share of the scene built so far; once the load only
  // waits for activation it fills up and the scene shows.
  float progress = load_->progress();
  if (!filling_ && loadingImg && progress > loadingImg->fillAmount()) loadingImg->SetFillAmount(progress);
  if (progress >= 0.9f && !filling_) {
    filling_ = true;
    auto op = load_;
    auto allow = [op] { op->allowSceneActivation = true; };
    auto& tweens = app().GetService<Tweens>();
    if (loadingImg)
      tweens.FillAmount(loadingImg.get(), 1.0f, kBarFillSeconds).SetEase(Ease::Linear).SetUpdate(true).OnComplete(allow);
    else
      tweens.DelayedCall(kBarFillSeconds, allow, true);
  }
}

}  // namespace pt::dog
