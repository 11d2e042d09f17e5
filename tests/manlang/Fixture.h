#pragma once
// A whole game App over the shipped content and a data folder of its own,
// with the log's warnings and errors kept for the test to read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/App.h"
#include "engine/object/Trace.h"
#include "tests/support/GameApp.h"
#include "tests/support/TempDir.h"

namespace pt::man::test {

struct ManApp : ::testing::Test {
  pt::test::TempDir dir;
  std::unique_ptr<App> app;
  std::vector<std::string> warnings, errors;

  ManApp() { Start(); }
  // A new run over the same data folder (`developer`: with --developer).
  void Start(bool developer = false) {
    app.reset();
    app = pt::test::MakeGameApp(PT_CONTENT_DIR, (dir.path() / "data").string(), developer);
    app->trace().SetSink([this](const nlohmann::json& l) {
      if (l["kind"] != "log") return;
      if (l["level"] == "error") errors.push_back(l["text"]);
      if (l["level"] == "warning") warnings.push_back(l["text"]);
    });
  }
  bool Warned(const std::string& part) const {
    for (auto& w : warnings)
      if (w.find(part) != std::string::npos) return true;
    return false;
  }
};

}  // namespace pt::man::test
