#pragma once
// A Service is an engine module that lives in the App (physics world, renderer,
// input, audio, resources...) and hooks into the frame.
namespace pt {

class App;

class Service {
 public:
  virtual ~Service() = default;
  // Services with a lower order run first in each hook.
  virtual int order() const { return 0; }
  virtual void OnFrameBegin(App&) {}      // before anything else: input
  virtual void OnFixedStep(App&) {}       // after each round of FixedUpdate: physics
  virtual void OnUpdate(App&) {}          // after Update: tweens, animators, particles
  virtual void OnLateUpdate(App&) {}      // after LateUpdate
  virtual void OnRender(App&) {}          // after the scene change
  virtual void OnFrameEnd(App&) {}        // screenshots, bookkeeping
  virtual void OnSceneUnloaded(App&) {}
  virtual void OnSceneLoaded(App&) {}
};

}  // namespace pt
