// The feel of the plain panel buttons, driven through real pointer input on a
// shipped panel: the button shrinks while held, comes back on release, clicks
// with the button sound before its action, and stays silent when it cannot
// be pressed.
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"
#include "toilet/manager/GameManager.h"
#include "toilet/manager/LoadingManager.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/ui/AnimatedButton.h"

namespace pt::toilet {
namespace {

struct PanelButton : ::testing::Test {
  test::TempDir dir;
  std::unique_ptr<App> app = test::MakeGameApp(PT_CONTENT_DIR, (dir.path() / "data").string());
  std::vector<std::string> sounds;
  int clicks = 0;
  GameObject* ok = nullptr;

  PanelButton() {
    app->trace().SetSink([this](const nlohmann::json& l) {
      if (l["kind"] == "sound" && l.value("event", "") == "start") sounds.push_back(l.value("clip", ""));
    });
    UserConfig::Instance(*app).Init();
    GameManager::Instance(*app);  // brings the sound manager
    GameObject* notice = Instantiate(*app, "UI/NoticeMenu");
    notice->GetComponent<NoticePanel>()->Show();
    app->RunFrames(60);  // the popup has grown
    ok = notice->transform()->Find("Popup/Ok")->gameObject();
    ok->GetComponent<ui::Button>()->onClick.AddListener([this] {
      EXPECT_EQ(sounds, std::vector<std::string>{"Button"}) << "the sound comes before the action";
      ++clicks;
    });
  }
  Vec2 Centre() const {
    return dynamic_cast<RectTransform*>(ok->transform())->worldRect().center();
  }
  Input& input() { return app->GetService<Input>(); }
  float ScaleX() const { return ok->transform()->localScale().x; }
};

TEST_F(PanelButton, ShrinksWhileHeldAndClicksWithTheButtonSound) {
  Vec2 at = Centre();
  float rest = ScaleX();
  input().PointerDown(at);
  app->RunFrames(1);
  auto* feedback = ok->GetComponent<AnimatedButton>();
  ASSERT_NE(feedback, nullptr) << "the panel button carries its feedback";
  EXPECT_TRUE(feedback->held());
  EXPECT_FLOAT_EQ(ScaleX(), rest * AnimatedButton::kPressedScale);
  input().PointerUp(at);
  app->RunFrames(1);
  EXPECT_FLOAT_EQ(ScaleX(), rest);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PanelButton, ANonInteractableButtonNeitherShrinksNorSounds) {
  ok->GetComponent<ui::Button>()->interactable = false;
  Vec2 at = Centre();
  float rest = ScaleX();
  input().PointerDown(at);
  app->RunFrames(1);
  EXPECT_FLOAT_EQ(ScaleX(), rest);
  input().PointerUp(at);
  app->RunFrames(1);
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(clicks, 0);
}

TEST_F(PanelButton, AScaleSetByATweenWhileHeldIsKept) {
  Vec2 at = Centre();
  input().PointerDown(at);
  app->RunFrames(1);
  ok->transform()->SetLocalScale({0.5f, 0.5f, 1});  // a pop-in tween moved on meanwhile
  input().PointerUp(at);
  app->RunFrames(1);
  EXPECT_FLOAT_EQ(ScaleX(), 0.5f);
}

}  // namespace
}  // namespace pt::toilet
