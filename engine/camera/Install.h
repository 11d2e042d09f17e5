#pragma once
// The camera module: follow cameras (FollowCamera) and the phase that runs
// them (CameraSystem). Needs InstallContent, InstallRender and InstallPhysics
// first.
namespace pt {
class App;
void InstallCamera(App& app);
}  // namespace pt
