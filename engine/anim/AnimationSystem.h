#pragma once
// The animation system: loads animator controllers and skeleton files once
// (shared by every user), and advances animators and skeletons after Update.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/object/Service.h"

namespace pt {

class App;
class Animator;
class SkeletonComponent;

class AnimationSystem : public Service {
 public:
  explicit AnimationSystem(App& app) : app_(app) {}
  // After the tweens, so an animator wins over a tween of the same value.
  int order() const override { return 60; }
  void OnUpdate(App& app) override;

  // Null (logged once) when missing or unreadable; faults are logged once.
  std::shared_ptr<const AnimatorController> LoadController(std::string_view path);
  std::shared_ptr<const SkeletonData> LoadSkeleton(std::string_view path);

  void Register(Animator* a);
  void Unregister(Animator* a);
  void Register(SkeletonComponent* s);
  void Unregister(SkeletonComponent* s);

 private:
  App& app_;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
  std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> skeletons_;
  std::vector<Animator*> animators_;
  std::vector<SkeletonComponent*> skeletonComponents_;
};

// Reads a skeleton file the way the game does (sprite sizes from the SVG
// parts) and returns its faults.
std::vector<ContentError> CheckSkeletonFile(App& app, const std::string& file, const std::string& resourcePath);

// Adds the animation system, registers Animator, SkeletonAnimation and
// SkeletonGraphic, and the content checkers of Animators/ and Skeletons/.
void InstallAnim(App& app);

}  // namespace pt
