#pragma once
// A whole game App in an empty scene with the man game's dialog controller,
// and helpers to press Back and run frames.
#include "engine/content/SystemLanguage.h"
#include "engine/input/Input.h"
#include "man/dialogs/DialogController.h"
#include "man/dialogs/Dialogs.h"
#include "core/GamePause.h"
#include "tests/manlang/Fixture.h"

namespace pt::man::test {

struct ManDialogs : ManApp {
  ManDialogs() { SetSystemLocale(*app, ParseLocale("en_US.UTF-8")); }
  DialogController& dc() { return DialogController::Instance(*app); }
  GamePause& pause() { return app->GetService<GamePause>(); }
  float scale() { return app->time().timeScale(); }
  Dialog* Open(DialogType t, DialogShow s = DialogShow::STACK) { return dc().ShowDialog(t, s); }
  void Back() {
    app->GetService<Input>().KeyDown(KeyCode::Escape);
    app->Frame();
    app->GetService<Input>().KeyUp(KeyCode::Escape);
    app->Frame();
  }
  // Long enough for every show and hide motion (real time).
  void Settle() { app->RunFrames(40); }
};

}  // namespace pt::man::test
