/*
 * Adds the service that runs the follow cameras and describes FollowCamera to the component
 * registry, so that data can set its fields by name.
 */
#include "engine/camera/Install.h"

#include "engine/camera/CameraSystem.h"
#include "engine/camera/Codecs.h"
#include "engine/camera/FollowCamera.h"
#include "engine/content/Content.h"
#include "engine/content/Registry.h"
#include "engine/object/App.h"

namespace pt {

void InstallCamera(App& app) {
  app.AddService<CameraSystem>(app);
  // Cloning a live object copies the fields registered here and no others: a new public field left
  // off this list keeps its default value in the copy.
  app.GetService<ComponentRegistry>()
      .Register<FollowCamera>("FollowCamera")
      .Field("target", &FollowCamera::target)
      .Field("camera", &FollowCamera::camera)
      .Field("priority", &FollowCamera::priority)
      .Field("offset", &FollowCamera::offset)
      .Field("damping", &FollowCamera::damping)
      .Field("deadZone", &FollowCamera::deadZone)
      .Field("bounds", &FollowCamera::bounds)
      .Field("orthographicSize", &FollowCamera::orthographicSize)
      .Field("keepWidthOnTallScreens", &FollowCamera::keepWidthOnTallScreens)
      .Field("lookAheadTime", &FollowCamera::lookAheadTime)
      .Field("lookAheadSmoothing", &FollowCamera::lookAheadSmoothing)
      .Field("ignoreTimeScale", &FollowCamera::ignoreTimeScale)
      .Method("Snap", &FollowCamera::Snap);
}

}  // namespace pt
