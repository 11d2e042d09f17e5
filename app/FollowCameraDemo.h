#pragma once
// The follow camera example (--scene FollowCameraDemo): a ball rolls down six
// ramps in a world taller than the screen; the camera follows it with damping
// and a dead zone and never shows what lies outside the world bounds (both
// drawn). A while after the ball has reached the floor it starts again at
// the top and the camera snaps back. A click stops following (the view
// stays where it is); another click follows again.
namespace pt {
class App;
void InstallFollowCameraDemo(App& app);
}  // namespace pt
