#pragma once
// The toilet game's loading scene: prepares the dog game's custom-level
// folder once, reads the profile, plays the start animation, then loads the
// hub behind the loading bar and reads the level list meanwhile. Every return
// to the toilet game from another game comes through here again.
#include <memory>
#include <string>

#include "engine/content/Fields.h"
#include "engine/object/App.h"
#include "engine/ui/Graphic.h"
#include "toilet/manager/NoticePanel.h"

namespace pt::toilet {

class LoadingManager : public Component {
 public:
  static constexpr float kStartAnimationSeconds = 6;
  static constexpr float kBarFillSeconds = 2;
  static constexpr const char* kCustomLevelFolder = "/CustomLevels";
  static constexpr const char* kNoInternetText =
      "Internet is required to play this game. Please connect to internet";

  Ref<ui::Image> loadingImg;
  Ref<GameObject> vfx;
  Ref<GameObject> loadingObj;
  Ref<NoticePanel> noticePanel;
  bool IsCreateFolder = false;  // the folder was made in this run

  void Start() override;
  // The notice's button: closes it and runs the start sequence again.
  void PressedRetryBtn();
  // No check is made: the game plays without a network.
  bool HasTurnOffInternet() const { return false; }

 private:
  void PrepareCustomLevelFolder();
  Seq StartUp();
  Seq LoadHub(int scene);
};

// A start screen that moves on to the scene "Splash" after 1.5 s.
class Splash : public Component {
 public:
  static constexpr float kDelay = 1.5f;
  void Start() override;

 private:
  Seq Run();
};

}  // namespace pt::toilet
