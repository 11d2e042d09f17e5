#pragma once
// A fresh App over a data folder that outlives it, so a test can start the
// app again and read what the previous run stored.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dog/profile/Install.h"
#include "dog/profile/UserConfig2.h"
#include "engine/content/Content.h"
#include "engine/object/App.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/TempDir.h"

namespace pt::dog::test {

struct DogProfile : ::testing::Test {
  pt::test::TempDir dir;
  std::string contentDir = PT_CONTENT_DIR;
  std::unique_ptr<App> app;
  std::vector<std::string> errors, warnings;

  DogProfile() { Start(); }
  void Start() {
    app.reset();
    AppConfig c;
    c.dataDir = (dir.path() / "data").string();
    c.contentDir = contentDir;
    c.logToStderr = false;
    app = std::make_unique<App>(c);
    InstallContent(*app);
    InstallPrefs(*app);
    InstallDogProfile(*app);
    app->trace().SetSink([this](const nlohmann::json& l) {
      if (l["kind"] != "log") return;
      if (l["level"] == "error") errors.push_back(l["text"]);
      if (l["level"] == "warning") warnings.push_back(l["text"]);
    });
  }
  PlayerPrefs& prefs() { return app->GetService<PlayerPrefs>(); }
  UserConfig2& user() { return UserConfig2::Instance(*app); }
  // Stars for levels first..last.
  void Stars(int first, int last, int stars) {
    for (int n = first; n <= last; ++n) user().SetScoreLevel(n, stars);
  }
};

}  // namespace pt::dog::test
