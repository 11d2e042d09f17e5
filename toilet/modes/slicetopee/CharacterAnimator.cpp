/*
 * Turns movement states into skeleton animations. ChangeState stores the new state and picks its
 * clip, and Play checks the clip exists before putting it on a track. Track 0 carries the
 * full-body pose; carrying and punching use track 1, laid over it, so the pose below keeps
 * playing.
 */
#include <algorithm>

#include "engine/object/App.h"
#include "toilet/manager/SoundManager.h"
#include "toilet/modes/slicetopee/SliceToPee.h"

namespace pt::toilet::SliceToPee {

namespace {
constexpr float kAttackBlendOut = 0.5f;  // track 1 fades back after a punch
}  // namespace

SkeletonAnimation* CharacterAnimator::skeleton() {
  if (!skeletonAnimation) skeletonAnimation = Ref<SkeletonAnimation>(GetComponentInChildren<SkeletonAnimation>(true));
  return skeletonAnimation.get();
}

void CharacterAnimator::Start() { Play(0, idleAnim, true); }

// A request is dropped, not queued, when the skeleton is absent or fails to load.
void CharacterAnimator::Play(int track, const char* name, bool loop) {
  SkeletonAnimation* s = skeleton();
  if (!s || !s->EnsureLoaded() || !s->skeleton()) return;
  if (!s->skeleton()->data().FindAnimation(name)) {
    // Over the walk (track 1) a missing pose is simply left out; on track 0
    // the character stands.
    if (std::find(missingLogged_.begin(), missingLogged_.end(), name) == missingLogged_.end()) {
      // Each missing name is remembered, so it is warned about once per animator.
      missingLogged_.emplace_back(name);
      app().log().Warn("SliceToPee: {} has no animation \"{}\"; it plays \"{}\"", gameObject()->name(), name,
                       track == 0 ? idleAnim : "nothing over the walk");
    }
    if (track != 0) return;
    // The replacement loops even if the caller asked for a one-shot: a missing fall clip becomes
    // looping idle.
    name = idleAnim;
    loop = true;
  }
  s->SetAnimation(track, name, loop);
}

void CharacterAnimator::ChangeState(eTypeMovement state) {
  // Asking again for the current state must not restart its clip.
  if (state == currentTypeMovement) return;
  eTypeMovement previous = currentTypeMovement;
  currentTypeMovement = state;
  switch (state) {
    case eTypeMovement::Grounded: Play(0, idleAnim, true); break;
    case eTypeMovement::Run:
      // Only a direct change from Falling to Run sounds the landing; Falling to Grounded is
      // silent.
      if (previous == eTypeMovement::Falling)
        if (auto* sm = SoundManager::Find(app())) sm->PlaySound("Landed");
      Play(0, runAnim, true);
      break;
    case eTypeMovement::Swim: Play(0, swimAnim, true); break;
    case eTypeMovement::Flying: Play(0, flyAnim, false); break;
    case eTypeMovement::Falling: Play(0, fallAnim, false); break;
    case eTypeMovement::Climb: Play(0, climbAnim, true); break;
    // Sliding keeps whatever clip is already playing.
    case eTypeMovement::Sliding: break;
    case eTypeMovement::Carry: Play(1, carryAnim, true); break;
    case eTypeMovement::Rescue: Play(0, rescue, true); break;
    case eTypeMovement::Win1: Play(0, win1Anim, true); break;
    case eTypeMovement::Win2: Play(0, win2Anim, false); break;
    case eTypeMovement::Lose: Play(0, loseAnim, false); break;
    case eTypeMovement::Attack: {
      Play(1, attackAnim, false);
      SkeletonAnimation* s = skeleton();
      // The empty animation queues behind the punch and uncovers track 0 again. With no attack
      // clip and an empty track there is nothing to fade.
      if (s && s->valid() && s->state()->GetCurrent(1)) s->state()->AddEmptyAnimation(1, kAttackBlendOut, 0);
      break;
    }
  }
}

// A mix time of 0 clears track 1 at once and leaves track 0 alone.
void CharacterAnimator::CancelMixAnimation() {
  SkeletonAnimation* s = skeleton();
  if (s && s->valid()) s->SetEmptyAnimation(1, 0);
}

// The direction is stored even without a skeleton, so applying the same one later needs isForce.
void CharacterAnimator::SetFacingDirection(bool right, bool isForce) {
  if (!isForce && right == currentFacing) return;
  currentFacing = right;
  if (SkeletonAnimation* s = skeleton()) s->SetFlipX(right);
}

}  // namespace pt::toilet::SliceToPee
