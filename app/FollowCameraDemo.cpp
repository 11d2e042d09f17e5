/*
 * Drives the follow camera scene with one component that joins a physics ball to a camera. Each
 * update first lets a click toggle the camera's target, then times how long the ball has stayed
 * low, and restarts the run when that time is up. The installer registers the component's fields
 * by name and adds the scene.
 */
#include "app/FollowCameraDemo.h"

#include "engine/camera/FollowCamera.h"
#include "engine/content/Content.h"
#include "engine/content/Registry.h"
#include "engine/input/Input.h"
#include "engine/object/App.h"
#include "engine/physics/Rigidbody2D.h"

namespace pt {

namespace {

class FollowCameraDemoDirector : public Component {
 public:
  Ref<Rigidbody2D> ball;
  Ref<FollowCamera> follow;
  float restartBelow = -17;  // below this height (on the floor) ...
  float restartAfter = 1.5f; // ... this many seconds: start again

  void Start() override {
    if (ball) start_ = ball->position();
  }

  void Update() override {
    Rigidbody2D* rb = ball.get();
    FollowCamera* cam = follow.get();
    if (!rb || !cam) return;
    if (auto* input = app().TryService<Input>(); input && input->GetMouseButtonDown(0)) {
      bool following = cam->GetTarget() != nullptr;
      cam->SetTarget(following ? nullptr : rb->transform());
      app().log().Info("follow camera demo: {}", following ? "the view stays" : "following the ball");
    }
    // A ball keeps rolling on flat ground (Box2D has no rolling friction), so
    // the run ends a while after it reached the floor.
    atBottom_ = rb->position().y < restartBelow ? atBottom_ + app().time().deltaTime() : 0;
    // Only unbroken time below the line counts, as one frame at or above it sets the timer back to
    // 0. With 1.5 s and frames of 1/60 s that is about 90 frames.
    if (atBottom_ >= restartAfter) Restart(*rb, *cam);
  }

 private:
  void Restart(Rigidbody2D& rb, FollowCamera& cam) {
    atBottom_ = 0;
    rb.SetPosition(start_);
    // Moving the body does not stop it, so speed and spin are cleared too.
    rb.SetVelocity({});
    rb.SetAngularVelocity(0);
    // This also resumes following if a click had turned it off.
    cam.SetTarget(rb.transform());
    cam.Snap();
    app().log().Info("follow camera demo: the ball starts again at the top");
  }

  Vec2 start_;
  float atBottom_ = 0;
};

}  // namespace

void InstallFollowCameraDemo(App& app) {
  app.GetService<ComponentRegistry>()
      .Register<FollowCameraDemoDirector>("FollowCameraDemoDirector")
      .Field("ball", &FollowCameraDemoDirector::ball)
      .Field("follow", &FollowCameraDemoDirector::follow)
      .Field("restartBelow", &FollowCameraDemoDirector::restartBelow)
      .Field("restartAfter", &FollowCameraDemoDirector::restartAfter);
  app.scenes().AddScene(-1, "FollowCameraDemo", "Scenes/FollowCameraDemo");
}

}  // namespace pt
