#include "app/TerrainDemo.h"

#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/seq/Sequence.h"
#include "engine/terrain/Terrain.h"

namespace pt {

namespace {

class TerrainDemoDirector : public Component {
 public:
  float brushRadius = 0.4f;
  float cutThickness = 0.1f;

  void Start() override { StartSequence(Run()); }

  void Update() override {
    auto* input = app().TryService<Input>();
    Camera* cam = Camera::main(app());
    if (!input || !cam) return;
    Vec2 p = cam->ScreenToWorldPoint(Vec3{input->mousePosition(), 0}).xy();
    auto& terrain = app().GetService<Terrain>();
    if (input->GetMouseButton(0)) terrain.Erase(p, brushRadius);
    if (input->GetMouseButtonDown(1)) swipeStart_ = p, swiping_ = true;
    if (swiping_ && input->GetMouseButton(1))
      if (auto* r = app().TryService<Renderer>()) r->DebugLine(swipeStart_, p, Color::White(), 3);
    if (swiping_ && input->GetMouseButtonUp(1)) {
      swiping_ = false;
      if (Vec2::Distance(swipeStart_, p) >= 0.05f) Report(terrain.Slice(swipeStart_, p, cutThickness));
    }
  }

 private:
  void Report(const SliceResult& cut) {
    app().log().Info("terrain demo: cut {} sprites into {} falling pieces", cut.cut.size(), cut.pieces.size());
  }

  // The scripted part: what each mode of the toilet game does to its ground.
  Seq Run() {
    auto& terrain = app().GetService<Terrain>();
    co_await Wait(1.0f);
    // 1. The bridge cut through the middle: both halves and the crate fall.
    Report(terrain.Slice({0.2f, 6.5f}, {-0.2f, 3.5f}, cutThickness));
    co_await Wait(1.5f);
    // 2. A corner off the anchored ground: it falls, the rest stays.
    Report(terrain.Slice({3.2f, 1.2f}, {5.5f, -0.6f}, cutThickness));
    co_await Wait(1.0f);
    // 3. A tunnel dug down and across, one brush step a frame.
    for (int i = 0; i < 90; ++i) {
      Vec2 at = i < 30 ? Vec2{-3.0f, 1.8f - 0.06f * i} : Vec2{-3.0f + 0.06f * (i - 30), 0.0f};
      terrain.Erase(at, brushRadius);
      co_await NextFrame();
    }
    app().log().Info("terrain demo: tunnel dug; drag the left button to dig, the right one to cut");
  }

  Vec2 swipeStart_;
  bool swiping_ = false;
};

}  // namespace

void InstallTerrainDemo(App& app) {
  app.GetService<ComponentRegistry>()
      .Register<TerrainDemoDirector>("TerrainDemoDirector")
      .Field("brushRadius", &TerrainDemoDirector::brushRadius)
      .Field("cutThickness", &TerrainDemoDirector::cutThickness);
  app.scenes().AddScene(-1, "TerrainDemo", "Scenes/TerrainDemo");
}

}  // namespace pt
