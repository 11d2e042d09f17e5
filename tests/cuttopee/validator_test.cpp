#include <gtest/gtest.h>

#include <iostream>

#include "app/LevelValidator.h"
#include "engine/object/App.h"
#include "toilet/modes/cuttopee/CutToPee.h"
#include "engine/render/Renderer.h"

namespace pt {
namespace {

struct Watch : Service {
  void OnFrameEnd(App& app) override {
    if (app.time().frameCount() % 15) return;
    auto* p = app.FindObjectOfType<toilet::CutToPee::Player>();
    if (!p || !p->rb) return;
    auto pos = p->transform()->position();
    std::cout << "f" << app.time().frameCount() << " pos " << pos.x << "," << pos.y << " rot " << p->transform()->rotationZ()
              << " v " << p->rb->velocity().x << "," << p->rb->velocity().y << " g " << p->grounded << " run " << p->run
              << " slow " << p->slowTime << "\n";
  }
};

TEST(CutDebug, Level) {
  const char* n = std::getenv("CUT_LEVEL");
  if (!n) GTEST_SKIP();
  LevelPlayOptions o;
  o.drawAllFrames = true;
  o.onTrace = [](const nlohmann::json& l) {
    std::string k = l.value("kind", "");
    if (k != "sound" ) std::cout << l.dump() << "\n";
  };
  o.configure = [](App& app) {
    app.AddService<Watch>();
    for (int f : {20, 60, 100, 160, 240, 400}) app.GetService<Renderer>().RequestScreenshot(f, "/tmp/cut_" + std::to_string(f) + ".png");
  };
  std::vector<CutSwipe> swipes;
  if (std::getenv("CUT_SWIPE")) {
    CutSwipe s;
    std::sscanf(std::getenv("CUT_SWIPE"), "%f,%f,%f,%f,%d", &s.from.x, &s.from.y, &s.to.x, &s.to.y, &s.after);
    swipes.push_back(s);
  }
  if (std::getenv("CUT_SWIPE2")) {
    CutSwipe s;
    std::sscanf(std::getenv("CUT_SWIPE2"), "%f,%f,%f,%f,%d", &s.from.x, &s.from.y, &s.to.x, &s.to.y, &s.after);
    swipes.push_back(s);
  }
  auto r = PlayCutToPee(PT_CONTENT_DIR, std::atoi(n), swipes, o);
  std::cout << "error " << r.error << " endings " << r.endings.size() << " after " << r.endedAfter << " win "
            << r.winMenus << " lose " << r.loseMenus << " fails " << r.levelFails << "\n";
}

}  // namespace
}  // namespace pt
