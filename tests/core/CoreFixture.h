#pragma once
// A headless App over the small templates in tests/core/fixtures, with the
// core services installed and a few probe components.
#include <memory>
#include <string>
#include <vector>

#include "core/Core.h"
#include "engine/content/Content.h"

namespace pt::test {

// Counts its lifecycle calls, so tests can tell waiting copies from live ones.
struct Probe : Component {
  int awakes = 0, enables = 0, disables = 0;
  void Awake() override { ++awakes; }
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

// What the EndGameListeners heard: the id of the level root and the result.
struct Heard {
  std::vector<std::pair<std::uint64_t, bool>> calls;
};

// Listens to "EndGame5" from creation on and never stops, as level objects do.
struct EndGameListener : Component {
  void Awake() override { app().GetService<GameEventBus>().StartListening(EventName{"EndGame5"}, this, &EndGameListener::OnEndGame); }
  void OnEndGame() {
    bool won = app().GetService<GameEventBus>().GetDataBool(EventName{"EndGame5"});
    app().GetService<Heard>().calls.push_back({transform()->root()->gameObject()->id(), won});
  }
};

struct CoreFixture {
  std::unique_ptr<App> app;
  std::vector<nlohmann::json> trace;

  CoreFixture() {
    AppConfig c;
    c.contentDir = PT_SOURCE_DIR "/tests/core/fixtures";
    c.logToStderr = false;
    app = std::make_unique<App>(c);
    app->trace().SetSink([this](const nlohmann::json& line) { trace.push_back(line); });
    InstallContent(*app);
    InstallCore(*app);
    auto& reg = app->GetService<ComponentRegistry>();
    reg.Register<Probe>("Probe");
    reg.Register<EndGameListener>("EndGameListener");
  }
  GameEventBus& bus() { return app->GetService<GameEventBus>(); }
  EventManager& events() { return app->GetService<EventManager>(); }
  std::vector<nlohmann::json> TraceOf(const std::string& kind) const {
    std::vector<nlohmann::json> out;
    for (auto& l : trace)
      if (l.value("kind", "") == kind) out.push_back(l);
    return out;
  }
};

}  // namespace pt::test
