#pragma once
// A whole game App for a test: the given content, its player data in its own
// folder, every module installed, the log kept off stderr.
#include <memory>
#include <string>

#include "app/Modules.h"
#include "engine/object/App.h"

namespace pt::test {

inline std::unique_ptr<App> MakeGameApp(const std::string& contentDir, const std::string& dataDir) {
  AppConfig c;
  c.contentDir = contentDir;
  c.dataDir = dataDir;
  c.logToStderr = false;
  auto app = std::make_unique<App>(c);
  InstallModules(*app);
  return app;
}

}  // namespace pt::test
