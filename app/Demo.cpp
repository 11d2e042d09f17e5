#include "app/Demo.h"

#include "core/Core.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/seq/Sequence.h"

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
  if (app.scenes().table().empty()) {
    app.scenes().AddScene(0, "Demo", "Scenes/Demo");
    app.scenes().AddScene(1, "Demo2", "Scenes/Demo2");
  }
}

std::int64_t DemoFrames(App&) { return 60 * 9; }

}  // namespace pt
