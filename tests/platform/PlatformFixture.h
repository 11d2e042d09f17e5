/*
 * Builds an App for one test, installs the services that the platform code works with, and then
 * writes the channel and simulator options into the platform settings. A test acts through the
 * facade, the back end or a hand-made answer, and steps the App frame by frame. What happened is
 * read back from one shared list of trace lines, which the query methods filter by their JSON
 * members.
 */
#pragma once
// A headless App with the platform module on a chosen channel, a temporary
// data folder and the trace captured in memory.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Core.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "platform/AndroidBridge.h"
#include "platform/PhoneSimulator.h"
#include "platform/Platform.h"
#include "platform/SDKManager.h"
#include "tests/support/TempDir.h"

namespace pt::test {

struct PlatformFixture {
  // Declared before the App so that it is destroyed after it; the folder outlives the App that was
  // given its path.
  TempDir dir;
  std::unique_ptr<App> app;
  std::vector<nlohmann::json> trace;

  explicit PlatformFixture(ChannelType channel, SimulatorOptions sim = {}) {
    AppConfig c;
    c.contentDir = PT_CONTENT_DIR;
    c.dataDir = dir.str();
    c.logToStderr = false;
    app = std::make_unique<App>(c);
    // The sink keeps a pointer to this fixture, so the fixture must stay where it was constructed.
    app->trace().SetSink([this](const nlohmann::json& line) { trace.push_back(line); });
    InstallContent(*app);
    app->AddService<Input>(c.width, c.height);
    InstallPrefs(*app);
    InstallCore(*app);
    InstallPlatform(*app);
    auto& s = services().settings;
    s.channel = channel;
    s.channelChosen = true;
    s.simulator = sim;
  }

  PlatformServices& services() { return app->GetService<PlatformServices>(); }
  SDKManager& sdk() { return SDKManager::Instance(*app); }
  SDKInterface& backend() { return SDKManager::Interface(*app); }
  PhoneSimulator& phone() {
    // The result is dropped on purpose: asking for the back end first makes sure it exists before
    // the phone is looked up.
    backend();
    EXPECT_NE(services().phone(), nullptr);
    return *services().phone();
  }
  // Hands an answer to the bridge's receiver as the phone would.
  void Answer(int type, const std::string& msg) {
    ReceiveBridgeAnswer(*app, backend(), services().bridgeState, nlohmann::json{{"type", type}, {"msg", msg}}.dump());
  }
  void Frames(int n) { app->RunFrames(n); }

  // The parameter hides the member of the same name; here it is the direction stored in a trace
  // line, such as "request", "query" or "answer".
  std::vector<nlohmann::json> Platform(const std::string& dir) const {
    std::vector<nlohmann::json> out;
    for (auto& l : trace)
      if (l.value("kind", "") == "platform" && l.value("dir", "") == dir) out.push_back(l);
    return out;
  }
  std::vector<nlohmann::json> Requests() const { return Platform("request"); }
  // The requests of `type`, in order.
  std::vector<nlohmann::json> Requests(int type) const {
    std::vector<nlohmann::json> out;
    for (auto& l : Requests())
      if (l.value("type", -1) == type) out.push_back(l);
    return out;
  }
  void ClearTrace() { trace.clear(); }
  int LogCount(const std::string& text) const {
    int n = 0;
    for (auto& l : trace)
      if (l.value("kind", "") == "log" && l.value("text", "") == text) ++n;
    return n;
  }
  bool LogContains(const std::string& part) const {
    for (auto& l : trace)
      if (l.value("kind", "") == "log" && l.value("text", "").find(part) != std::string::npos) return true;
    return false;
  }
};

}  // namespace pt::test
