#pragma once
// A fresh headless App with the animation system (no renderer: posing and
// timing need none) and frames of 0.1 s.
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/content/Content.h"
#include "engine/object/App.h"

namespace pt::test {

inline AppConfig AnimConfig() {
  AppConfig c;
  c.headlessFrameTime = 0.1;
  c.logToStderr = false;
  c.contentDir = PT_CONTENT_DIR;
  return c;
}

class AnimTest : public ::testing::Test {
 protected:
  AnimTest() : app(AnimConfig()) {
    InstallContent(app);
    InstallAnim(app);
  }
  int warnings() const { return const_cast<App&>(app).log().count(LogLevel::Warning); }
  App app;
};

inline json ParseOrDie(const char* text) {
  json j;
  std::string err;
  if (!ParseJson(text, j, err)) ADD_FAILURE() << err;
  return j;
}

}  // namespace pt::test
