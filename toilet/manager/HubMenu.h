#pragma once
// The hub's main menu as far as the frame needs it: the level number, the big
// play button that starts the current level in its mode's play scene, the
// buttons to the other two games, and the hub's music.
#include "engine/object/App.h"
#include "engine/ui/Graphic.h"

namespace pt::toilet {

class HubMenu : public Component {
 public:
  static constexpr const char* kMoreLevelsNotice = "我们正在更新更多的关卡. 敬请期待！";

  Ref<GameObject> mainMenu;  // hidden once the play scene is covered by the fade
  Ref<ui::Label> levelText;  // "关卡 " + level
  Ref<ui::Label> noticeText; // the notice for a level past the last one

  void Start() override;
  void OnEnable() override { ShowLevel(); }
  void PressedPlay();
  void PressedDogGame();
  void PressedManGame();

 private:
  void ShowLevel();
  void HideMainMenu();
};

}  // namespace pt::toilet
