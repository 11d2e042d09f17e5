/*
 * Drops square crates of different densities into a water volume, from a timed script and from
 * mouse clicks. Both ways end in the same Drop method, which builds each crate in code and sets
 * its mass from its density. The water reports splashes through a listener that logs the crate's
 * name, so the log shows which density went in or out. The install function must run before the
 * scene is loaded by name.
 */
#include "app/WaterDemo.h"

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/seq/Sequence.h"
#include "engine/water/WaterVolume2D.h"

namespace pt {

namespace {

class WaterDemoDirector : public Component {
 public:
  // Filled through the registered field "water". When it is null, splashes go unlogged but crates
  // still drop.
  Ref<WaterVolume2D> water;
  // Edge length in world units, shared by mass, collider and sprite so they stay consistent.
  float crateSize = 0.9f;

  void Start() override {
    if (WaterVolume2D* w = water.get())
      w->onSplash.AddListener([this](const WaterSplash& s) {
        app().log().Info("water demo: {} {} at {:.1f} m/s", s.body->gameObject()->name(),
                         s.entering ? "splashed in" : "jumped out", s.speed);
      });
    StartSequence(Run());
  }

  void Update() override {
    auto* input = app().TryService<Input>();
    Camera* cam = Camera::main(app());
    // Reacts to the press alone, so holding the button drops one crate.
    if (!input || !cam || !input->GetMouseButtonDown(0)) return;
    Vec2 p = cam->ScreenToWorldPoint(Vec3{input->mousePosition(), 0}).xy();
    const float densities[] = {0.3f, 0.6f, 0.9f, 1.5f, 3.0f};
    Drop(p, densities[app().random().Range(0, 4)]);
  }

 private:
  // A crate of `density` times the water's (the water's density is 1 kg/m²).
  void Drop(Vec2 at, float density) {
    auto* go = app().CreateGameObject(fmt::format("Crate {:.1f}", density));
    // Kept inactive until everything below is set, so the crate goes live with its final mass,
    // size and look.
    go->SetActive(false);
    go->transform()->SetPosition(at);
    go->transform()->SetRotationZ(app().random().Range(-20.0f, 20.0f));
    auto* rb = go->AddComponent<Rigidbody2D>();
    // Mass is density times area: at 0.3 and edge 0.9 that is 0.3 * 0.81 = 0.243.
    rb->SetMass(density * crateSize * crateSize);
    go->AddComponent<BoxCollider2D>()->SetSize({crateSize, crateSize});
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->SetSprite("Sprites/Demo/Block");
    sprite->drawMode = SpriteDrawMode::Sliced;
    sprite->drawSize = {crateSize, crateSize};
    sprite->pixelsPerUnit = 64;
    // Light crates pale, heavy ones dark.
    float t = std::min(density / 3.0f, 1.0f);
    // Density 0.3 gives t = 0.1, near the pale end; 3.0 gives 1, fully dark.
    sprite->color = Color::Lerp(Color::FromRGBA8(0xFFE9A8FF), Color::FromRGBA8(0x8A4B2AFF), t);
    // Parented to the crate, so the number moves and tilts with it.
    auto* label = app().CreateGameObject("Label", go->transform());
    auto* text = label->AddComponent<TextMesh>();
    text->text = fmt::format("{:.1f}", density);
    text->fontSize = 0.36f;
    text->outlineWidth = 0.04f;
    text->outlineColor = Color::FromRGBA8(0x20242CFF);
    text->sortingOrder = 2;
    go->SetActive(true);
  }

  Seq Run() {
    co_await Wait(0.5f);
    // 1. One crate of each density, left to right from light to heavy.
    const float densities[] = {0.3f, 0.6f, 0.9f, 1.5f, 3.0f};
    // Lands at x = -3.2, -1.6, 0, 1.6 and 3.2, so neighbours with edge 0.9 start apart.
    for (int i = 0; i < 5; ++i) {
      Drop({-3.2f + 1.6f * static_cast<float>(i), 6.5f}, densities[i]);
      co_await Wait(0.6f);
    }
    // 2. When they have found their depths, a light one from high up: a
    // big splash, and the floating crates rock on its ripples.
    co_await Wait(4.0f);
    // Falls midway between the second and third drop points, from 3 units higher than the first
    // five.
    Drop({-0.8f, 9.5f}, 0.3f);
    app().log().Info("water demo: click to drop a crate");
  }
};

}  // namespace

void InstallWaterDemo(App& app) {
  // The strings are the names scene data uses, so renaming one breaks scenes that mention it.
  app.GetService<ComponentRegistry>()
      .Register<WaterDemoDirector>("WaterDemoDirector")
      .Field("water", &WaterDemoDirector::water)
      .Field("crateSize", &WaterDemoDirector::crateSize);
  app.scenes().AddScene(-1, "WaterDemo", "Scenes/WaterDemo");
}

}  // namespace pt
