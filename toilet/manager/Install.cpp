/*
 * Makes the manager part of the toilet game known to the engine. It registers the component types
 * with the fields and methods that data can name, adds checkers for the skin and level list files,
 * and lists the known event and preference names. The checkers do not stop at a bad record: they
 * append to a shared error list, with a path into the file where there is one. None of them
 * changes the running game, since each parses into a local object that is dropped at the end.
 */
#include "toilet/manager/Install.h"

#include "engine/audio/InstallAudio.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include <filesystem>

#include "toilet/manager/FadeMenu.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/GameSwitch.h"
#include "toilet/manager/LevelConfig.h"
#include "toilet/manager/LoadingManager.h"
#include "toilet/manager/NoticePanel.h"
#include "toilet/manager/RemoteConfig.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/Events.h"
#include "toilet/profile/PrefKeys.h"
#include "toilet/profile/Skins.h"

namespace pt::toilet {

namespace {

// An unreadable file gives a single error with no path inside it. Otherwise ParseSkinTable adds
// its own findings to errors, and the table it fills is not used further.
void CheckSkinTable(App&, const std::string& file, const std::string&, std::vector<ContentError>& errors) {
  json doc;
  std::string err;
  if (!ReadJsonFile(file, doc, err)) {
    errors.push_back({file, "", err});
    return;
  }
  SkinTable table;
  ParseSkinTable(doc, table, file, errors);
}

void CheckLevelList(App& app, const std::string& file, const std::string&, std::vector<ContentError>& errors) {
  std::string text, err;
  LevelConfig config;
  // Parsing is tried only after a successful read, so err holds the message of whichever step
  // failed.
  if (!ReadFileBytes(file, text, err) || !ParseLevelConfig(text, config, err)) {
    // A message that starts with a path is split at the first colon and space: "/levels/3/mode:
    // bad value" becomes the path "/levels/3/mode" and the text "bad value". Any other message is
    // kept whole with an empty path.
    auto colon = err.find(": ");
    bool hasPath = !err.empty() && err[0] == '/' && colon != std::string::npos;
    errors.push_back({file, hasPath ? err.substr(0, colon) : "", hasPath ? err.substr(colon + 2) : err});
    return;
  }
  auto& res = app.GetService<Resources>();
  // A mode whose folder of level templates is not in content yet is still being
  // built: its records are checked once the folder exists.
  auto modeFolderExists = [&app](const LevelData& d) {
    // With an error code the query does not throw; a folder that cannot be examined counts as
    // absent, and its records skip the template check.
    std::error_code ec;
    auto dir = std::filesystem::path(app.contentPath()) / "Levels" / ModeName(static_cast<eMode>(d.mode));
    return std::filesystem::is_directory(dir, ec);
  };
  for (std::size_t i = 0; i < config.levels.size(); ++i) {
    const LevelData& d = config.levels[i];
    std::string at = "/levels/" + std::to_string(i);
    // Index 0 must hold level 1, index 4 level 5. If the record for level 5 is left out, index 4
    // holds level 6 and is reported at "/levels/4/level", as is every later record that keeps its
    // old number.
    if (d.level != static_cast<int>(i) + 1)
      errors.push_back({file, at + "/level", "records must be in level order: expected " + std::to_string(i + 1)});
    if (modeFolderExists(d) && !res.Exists(LevelTemplatePath(d), kTemplateResource))
      errors.push_back({file, at + "/template", "missing level template \"" + LevelTemplatePath(d) + "\""});
  }
  // One record per level the menus count (the level select's pages are written for as many).
  constexpr auto kLevels = static_cast<std::size_t>(GameManager::MAX_LEVEL);
  // Compared after the loop and apart from it, so a list that is in order but too short, say 50
  // records, still gives an error.
  if (config.levels.size() != kLevels)
    errors.push_back({file, "/levels", "expected " + std::to_string(kLevels) + " level records, found " +
                                           std::to_string(config.levels.size())});
}

// The strings are the names data uses and are tied to the members by hand: renaming a member in
// C++ leaves existing data working as long as its string stays the same.
void RegisterComponents(ComponentRegistry& reg) {
  reg.Register<LevelControllerBase>("LevelControllerBase").Field("eTypeSex", &LevelControllerBase::eTypeSex);
  reg.Register<GameManager>("GameManager")
      .Field("canDestroyOnLoad", &GameManager::canDestroyOnLoad)
      .Field("layerCharacter", &GameManager::layerCharacter)
      .Field("layerBlockLine", &GameManager::layerBlockLine)
      .Field("layerToilet", &GameManager::layerToilet);
  // EndFadeIn is registered by name so that a marker in the fade clip can call it; that call runs
  // the event waiting for the screen to be covered.
  reg.Register<TransitionUI>("TransitionUI").Field("anim", &TransitionUI::anim).Method("EndFadeIn", &TransitionUI::EndFadeIn);
  reg.Register<FadeMenu>("FadeMenu")
      .Field("canDestroyOnLoad", &FadeMenu::canDestroyOnLoad)
      .Field("blockObj", &FadeMenu::blockObj)
      .Field("transitionUI", &FadeMenu::transitionUI)
      .Field("fadeMenu", &FadeMenu::fadeMenu);
  reg.Register<RemoteConfig>("RemoteConfig")
      .Field("canDestroyOnLoad", &RemoteConfig::canDestroyOnLoad)
      .Field("levelDatas", &RemoteConfig::levelDatas);
  // SpriteHigh is the picture LevelItem::Refesh gives locked levels, with the button's own
  // spriteLocked as the fallback while its path is empty.
  reg.Register<GameData>("GameData")
      .Field("canDestroyOnLoad", &GameData::canDestroyOnLoad)
      .Field("SpriteHigh", &GameData::SpriteHigh)
      .Field("SpriteNormal", &GameData::SpriteNormal);
  reg.Register<NoticePanel>("NoticePanel")
      .Field("popup", &NoticePanel::popup)
      .Field("bg", &NoticePanel::bg)
      .Field("contentTxt", &NoticePanel::contentTxt)
      .Field("content", &NoticePanel::content)
      .Method("Show", &NoticePanel::Show)
      .Method("Hide", &NoticePanel::Hide);
  reg.Register<LoadingManager>("LoadingManager")
      .Field("loadingImg", &LoadingManager::loadingImg)
      .Field("vfx", &LoadingManager::vfx)
      .Field("loadingObj", &LoadingManager::loadingObj)
      .Field("noticePanel", &LoadingManager::noticePanel)
      .Method("PressedRetryBtn", &LoadingManager::PressedRetryBtn);
  reg.Register<Splash>("Splash");
  // Data that leaves these fields out gets the Dog game and a delay of one second.
  reg.Register<OtherGamePlaceholder>("OtherGamePlaceholder")
      .Field("game", &OtherGamePlaceholder::game)
      .Field("delay", &OtherGamePlaceholder::delay)
      .Method("BackToToilet", &OtherGamePlaceholder::BackToToilet);
  reg.Register<AudioClipsHolder>("AudioClipsHolder").Field("soundList", &AudioClipsHolder::soundList);
  reg.Register<SoundManager>("SoundManager")
      .Field("bgMusic", &SoundManager::bgMusic)
      .Field("sound", &SoundManager::sound)
      .Field("sound_medium", &SoundManager::sound_medium)
      .Field("fadeInOutTimeMax", &SoundManager::fadeInOutTimeMax);
}

}  // namespace

// The registry, the checkers and the known names are fetched with GetService, not TryService, so
// those services have to be in place before this is called.
void InstallToiletManager(App& app) {
  RegisterComponents(app.GetService<ComponentRegistry>());
  auto& checkers = app.GetService<ContentCheckers>();
  checkers.Add("Data/Toilet/Skins", ".json", CheckSkinTable);
  checkers.Add("Data/Toilet/LevelDatas", ".json", CheckLevelList);
  // Music is loaded by name from "Musics/": those files are sound recipes.
  AddRecipeFolder(app, "Musics/");
  // The game's bus events and preference keys: what names in data are checked against.
  auto& names = app.GetService<KnownNames>();
  names.Add(events::kAll);
  names.Add(prefs::kAll);
  names.AddPrefixes(prefs::kPrefixes);
}

}  // namespace pt::toilet
