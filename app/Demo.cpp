#include "app/Demo.h"

#include "core/Core.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/seq/Sequence.h"
#include "engine/ui/RectTransform.h"

namespace pt {

namespace {

// Turns its object at a steady rate.
class DemoSpinner : public Component {
 public:
  float degreesPerSecond = 90;
  void Update() override { transform()->Rotate(degreesPerSecond * app().time().deltaTime()); }
};

// Walks the demo through its steps, then moves on to the next scene.
class DemoDirector : public Component {
 public:
  std::string nextScene;
  TemplateRef spinner;
  int spinnerCount = 5;
  float stepSeconds = 1;

  void Start() override { StartSequence(Run()); }

 private:
  Seq Run() {
    app().log().Info("demo: scene '{}' is running", app().scenes().activeScene().name);
    co_await Wait(stepSeconds);
    std::vector<Ref<GameObject>> made;
    for (int i = 0; i < spinnerCount; ++i) {
      float x = -2.0f + static_cast<float>(i);
      GameObject* go = Instantiate(app(), spinner.path, Vec3{x, app().random().Range(-1.0f, 1.0f), 0}, 0);
      if (go) made.emplace_back(go);
    }
    app().log().Info("demo: made {} spinners from '{}'", made.size(), spinner.path);
    // Both buses, so a demo trace shows a client event and a gameplay event with data.
    GlobalObject<EventManager>::Instance(app()).DispatchClientEvent(ClientEventType::Changepage, {std::int32_t{1}});
    if (auto* bus = app().TryService<GameEventBus>()) bus->EmitWithData("CountDown5", static_cast<int>(made.size()));
    co_await Wait(stepSeconds);
    int destroyed = 0;
    for (std::size_t i = 0; i < made.size(); i += 2)
      if (made[i]) {
        app().Destroy(made[i].get());
        ++destroyed;
      }
    co_await NextFrame();
    int alive = 0;
    for (auto& r : made) alive += r ? 1 : 0;
    app().log().Info("demo: destroyed {}, {} still alive", destroyed, alive);
    co_await Wait(stepSeconds);
    if (!nextScene.empty()) {
      app().log().Info("demo: loading scene '{}'", nextScene);
      app().scenes().LoadScene(nextScene);
    }
  }
};

// Says where the finger went down and came up, so a scripted run shows its input.
class DemoPointerLogger : public Component {
 public:
  void Update() override {
    auto* input = app().TryService<Input>();
    if (!input) return;
    Vec2 p = input->mousePosition();
    if (input->GetMouseButtonDown(0)) app().log().Info("demo: pointer down at ({:.0f}, {:.0f})", p.x, p.y);
    if (input->GetMouseButtonUp(0)) app().log().Info("demo: pointer up at ({:.0f}, {:.0f})", p.x, p.y);
    if (input->GetKeyDown(KeyCode::Escape)) app().log().Info("demo: back key");
  }
};

// Plays the game's start by itself: once the hub has been on screen for a
// moment it taps the play button where a finger would.
class DemoPlayer : public Service {
 public:
  static constexpr float kLookAtHubSeconds = 2;

  void OnUpdate(App& app) override {
    auto* input = app.TryService<Input>();
    if (!input || done_) return;
    if (pressing_) {
      input->PointerUp(at_);
      done_ = true;
      return;
    }
    if (app.scenes().activeScene().name != "Hub") return;
    if (hubSince_ < 0) hubSince_ = app.time().unscaledTime();
    if (app.time().unscaledTime() - hubSince_ < kLookAtHubSeconds) return;
    auto* button = app.Find("PlayButton");
    auto* rect = button ? dynamic_cast<RectTransform*>(button->transform()) : nullptr;
    if (!rect || !button->activeInHierarchy()) return;
    Rect r = rect->worldRect();
    at_ = {r.x + r.width / 2, r.y + r.height / 2};
    app.log().Info("demo: tapping the play button at ({:.0f}, {:.0f})", at_.x, at_.y);
    input->PointerMove(at_);
    input->PointerDown(at_);
    pressing_ = true;
  }

 private:
  float hubSince_ = -1;
  bool pressing_ = false, done_ = false;
  Vec2 at_;
};

}  // namespace

void InstallDemo(App& app) {
  auto& reg = app.GetService<ComponentRegistry>();
  reg.Register<DemoSpinner>("DemoSpinner").Field("degreesPerSecond", &DemoSpinner::degreesPerSecond);
  reg.Register<DemoPointerLogger>("DemoPointerLogger");
  reg.Register<DemoDirector>("DemoDirector")
      .Field("nextScene", &DemoDirector::nextScene)
      .Field("spinner", &DemoDirector::spinner)
      .Field("spinnerCount", &DemoDirector::spinnerCount)
      .Field("stepSeconds", &DemoDirector::stepSeconds);
  // Reached by name only (--scene Demo): the build indexes belong to the games.
  app.scenes().AddScene(-1, "Demo", "Scenes/Demo");
  app.scenes().AddScene(-1, "Demo2", "Scenes/Demo2");
  app.scenes().AddScene(-1, "PhysicsDemo", "Scenes/PhysicsDemo");
  app.scenes().AddScene(-1, "ToiletArt", "Scenes/ToiletArt");
}

void InstallDemoPlayer(App& app) { app.AddService<DemoPlayer>(); }

std::int64_t DemoFrames(const std::string& startScene) {
  // The engine demo walks its two scenes in 9 s; the game's start takes 6 s of
  // start animation, the 2 s loading bar, a look at the hub and the fade into
  // the first level.
  return startScene.rfind("Demo", 0) == 0 ? 60 * 9 : 60 * 15;
}

}  // namespace pt
