#pragma once
// The level list of the toilet game: the default text ships in content
// (Data/Toilet/LevelDatas); a text stored under "LevelDatas" takes its place.
#include <string>

#include "engine/content/Fields.h"
#include "toilet/manager/LevelConfig.h"
#include "toilet/manager/Singleton.h"

namespace pt::toilet {

class RemoteConfig : public Singleton<RemoteConfig> {
 public:
  static constexpr const char* kClassName = "RemoteConfig";
  static constexpr const char* kDefaultLevelList = "Data/Toilet/LevelDatas";

  TextRef levelDatas{kDefaultLevelList};
  LevelConfig levelConfig;

  // The stored text if there is one, else the shipped default.
  std::string LevelDatas() const;
  void SetLevelDatas(const std::string& text);
  // Parses LevelDatas into levelConfig. A text that does not parse keeps the
  // list that was there and logs why; returns whether it parsed.
  bool LoadLevelData();

  void Start() override;
};

// Two pictures the level menu uses for its buttons.
class GameData : public Singleton<GameData> {
 public:
  static constexpr const char* kClassName = "GameData";
  SpriteRef SpriteHigh, SpriteNormal;
};

}  // namespace pt::toilet
