/*
 * Stops and restarts game time as a set of holders fills and empties.
 */
#include "core/GamePause.h"

#include "engine/object/App.h"

namespace pt {

void GamePause::Release() {
  holders_.clear();
  app_ = nullptr;
}

void GamePause::Hold(const void* holder) {
  if (!app_ || !holder) return;
  bool first = holders_.empty();
  if (!holders_.insert(holder).second) return;
  if (first) {
    // Saved for the first holder only: a second would read 0 and leave time stopped.
    scaleBefore_ = app_->time().timeScale();
    app_->time().SetTimeScale(0);
  }
}

void GamePause::Let(const void* holder) {
  if (!app_ || holders_.erase(holder) == 0) return;
  if (holders_.empty()) app_->time().SetTimeScale(scaleBefore_);
}

}  // namespace pt
