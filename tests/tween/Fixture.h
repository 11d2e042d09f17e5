#pragma once
// A fresh headless App with the tween service and a frame length that divides
// evenly, so times in the tests are exact.
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/object/App.h"
#include "engine/tween/Tweens.h"

namespace pt::test {

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() : app(MakeConfig()) {
    InstallContent(app);
    InstallTween(app);
  }
  static AppConfig MakeConfig() {
    AppConfig c;
    c.headlessFrameTime = 0.1;
    c.logToStderr = false;
    return c;
  }
  Tweens& tweens() { return app.GetService<Tweens>(); }
  // Frames of 0.1 s.
  void Seconds(float s) { app.RunFrames(static_cast<int>(s * 10 + 0.5f)); }

  App app;
};

}  // namespace pt::test
