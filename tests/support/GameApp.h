#pragma once
// A whole game App for a test: the given content, its player data in its own
// folder, every module installed, the log kept off stderr. Like the level
// check, it rasterizes only the frames a screenshot is asked for: the other
// frames make every drawing call but fill no pixels, which is most of a
// headless frame's time once a game's menus are on screen.
#include <memory>
#include <string>

#include "app/Display.h"
#include "app/Modules.h"
#include "engine/object/App.h"

namespace pt::test {

inline std::unique_ptr<App> MakeGameApp(const std::string& contentDir, const std::string& dataDir,
                                        bool developer = false) {
  AppConfig c;
  c.developer = developer;
  c.contentDir = contentDir;
  c.dataDir = dataDir;
  c.logToStderr = false;
  auto app = std::make_unique<App>(c);
  InstallModules(*app);
  SkipUnseenFrames(*app);
  return app;
}

}  // namespace pt::test
