/*
 * Plays the stored winning and losing strokes of dog levels 1 to 3 and prints how each play ended.
 * The one assertion is on parsing the solution file; the outcomes are printed to be read, not
 * checked. Both strokes of a level share one set of options, whose hook adds a listener to the
 * app.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include "app/LevelValidator.h"
#include "core/Core.h"
#include "dog/Events.h"
#include "engine/object/App.h"
#include "engine/seq/Sequence.h"
namespace pt {
TEST(Scratch, Levels) {
  for (int n = 1; n <= 3; ++n) {
    std::ifstream in(std::string(PT_CONTENT_DIR) + "/Solutions/Dog/Level" + std::to_string(n) + ".json");
    std::stringstream ss; ss << in.rdbuf();
    dog::DogSolution sol; std::string err;
    ASSERT_TRUE(dog::ParseDogSolution(ss.str(), "f", sol, err)) << err;
    LevelPlayOptions o;
    o.configure = [](App& app) {
      auto& bus = app.GetService<GameEventBus>();
      // Each CountDown event schedules an EndGame carrying true, 6 seconds later.
      bus.StartListening(dog::events::CountDown, nullptr, [&app] {
        TimedSequenceHelper::DelayInvoke(app, [&app] { app.GetService<GameEventBus>().EmitWithData(dog::events::EndGame, true); }, 6.0f, false);
      });
    };
    for (auto* s : {&sol.win, &sol.lose}) {
      auto r = PlayDog(PT_CONTENT_DIR, n, *s, o);
      std::printf("L%d %s: err=%s endings=%zu first=%d after=%.2f stars=%d ink=%.2f/%.2f menus w%d l%d m%d\n", n, s == &sol.win ? "win" : "lose",
                  r.error.c_str(), r.endings.size(), r.endings.empty() ? -1 : (int)r.endings[0], r.endedAfter, r.stars, r.ink, r.maxInk, r.winMenus, r.loseMenus, r.moreStarMenus);
    }
  }
}
}
