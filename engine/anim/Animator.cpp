/*
 * Runs a state machine of clips on an object and its children. Enter is the one way into a state:
 * it resets the clock, Bind looks up the animated objects and ApplyPose writes the first pose.
 * Each frame Advance takes transitions, moves time_, fires the clip events passed and poses again.
 * Handlers may change the state or destroy the object in the middle of this, which serial_ and the
 * result of FireEvents are there to detect. loggedMissing_ limits each warning to once per name.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/object/App.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace pt {

namespace {
// currentStateName returns a reference, so the empty answer needs an object that outlives the
// call.
const std::string kNoState;
}

// state_ = -1 makes OnEnable enter the default state later if the animator is inactive now, even
// with keepStateOnDisable set.
void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
  ctl_ = std::move(c);
  state_ = -1;
  if (ctl_ && isActiveAndEnabled()) Enter(ctl_->defaultState, 0);
}

void Animator::Awake() {
  // A controller already given through SetController wins over the field.
  if (!ctl_ && !controller.empty()) ctl_ = app().GetService<AnimationSystem>().LoadController(controller.path);
}

void Animator::OnEnable() {
  app().GetService<AnimationSystem>().Register(this);
  if (ctl_ && (state_ < 0 || !keepStateOnDisable)) Enter(ctl_->defaultState, 0);
}

void Animator::OnDisable() { app().GetService<AnimationSystem>().Unregister(this); }

bool Animator::HasState(std::string_view state) const { return ctl_ && ctl_->FindState(state) >= 0; }

const std::string& Animator::currentStateName() const {
  return ctl_ && state_ >= 0 ? ctl_->states[state_].name : kNoState;
}

float Animator::currentClipLength() const {
  const AnimClip* c = ctl_ ? ctl_->ClipOf(state_) : nullptr;
  return c ? c->length : 0;
}

// Not wrapped: 2.5 s into a looping 1 s clip gives 2.5. A state without a clip, or with one of no
// length, reads 1, as if finished.
float Animator::normalizedTime() const {
  float len = currentClipLength();
  return len > 0 ? static_cast<float>(time_ / len) : 1.0f;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  int s = ctl_ ? ctl_->FindState(state) : -1;
  if (s < 0) {
    std::string name(state);
    if (std::find(loggedMissing_.begin(), loggedMissing_.end(), name) == loggedMissing_.end()) {
      loggedMissing_.push_back(name);
      app().log().Warn("Animator on '{}': no state \"{}\"{}", gameObject()->path(), name,
                       ctl_ ? " in " + ctl_->resourcePath : " (no controller)");
    }
    return;
  }
  // A negative time means "keep going if already there"; for another state it is clamped to 0
  // below. Any time from 0 up restarts the current state.
  if (normalizedTime < 0 && s == state_) return;
  const AnimClip* clip = ctl_->ClipOf(s);
  Enter(s, clip ? std::clamp(normalizedTime, 0.0f, 1.0f) * clip->length : 0);
}

void Animator::SetTrigger(std::string_view name) {
  // Triggers form a set: raising one twice before it is consumed counts once.
  if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end()) triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) { std::erase(triggers_, std::string(name)); }

bool Animator::ConsumeTrigger(const std::string& name) {
  auto it = std::find(triggers_.begin(), triggers_.end(), name);
  if (it == triggers_.end()) return false;
  triggers_.erase(it);
  return true;
}

void Animator::Enter(int state, double time) {
  state_ = state;
  time_ = time;
  // Entering partway, say at 0.5 s, must not fire the events at time 0, so only a start at 0 sets
  // the flag.
  justEntered_ = time <= 0;
  // Tells a FireEvents still running further up the stack that its state has been left, even when
  // the same state is entered again.
  ++serial_;
  Bind();
  ApplyPose();
}

void Animator::Bind() {
  targets_.clear();
  const AnimClip* clip = ctl_ ? ctl_->ClipOf(state_) : nullptr;
  if (!clip) return;
  for (auto& c : clip->curves) {
    Transform* t = c.path.empty() ? transform() : transform()->Find(c.path);
    if (!t && std::find(loggedMissing_.begin(), loggedMissing_.end(), "#" + c.path) == loggedMissing_.end()) {
      loggedMissing_.push_back("#" + c.path);
      app().log().Warn("Animator on '{}': clip \"{}\" animates \"{}\", which does not exist", gameObject()->path(),
                       clip->name, c.path);
    }
    // Pushed even when nothing was found, because ApplyPose pairs targets_ with the curves by
    // index. Objects are looked up only on entering a state, so one added later is missed until
    // the next Enter.
    targets_.emplace_back(t ? t->gameObject() : nullptr);
  }
}

void Animator::ApplyPose() {
  const AnimClip* clip = ctl_ ? ctl_->ClipOf(state_) : nullptr;
  if (!clip) return;
  double t = time_;
  // At 5 s a 2 s clip is sampled at 1 when looping and at 2 when not.
  if (clip->length > 0) t = clip->loop ? std::fmod(time_, static_cast<double>(clip->length)) : std::min(t, double(clip->length));
  for (std::size_t i = 0; i < clip->curves.size() && i < targets_.size(); ++i) {
    GameObject* go = targets_[i].get();
    if (!go) continue;
    const AnimCurve& c = clip->curves[i];
    float v[3] = {0, 0, 0};
    c.Evaluate(static_cast<float>(t), v);
    Transform* tr = go->transform();
    switch (c.property) {
      case AnimProperty::Position: {
        Vec3 p = tr->localPosition();
        // A curve of two components leaves the present z alone.
        tr->SetLocalPosition({v[0], v[1], c.components > 2 ? v[2] : p.z});
        break;
      }
      case AnimProperty::AnchoredPosition:
        if (auto* rt = dynamic_cast<RectTransform*>(tr)) rt->SetAnchoredPosition({v[0], v[1]});
        break;
      case AnimProperty::SizeDelta:
        if (auto* rt = dynamic_cast<RectTransform*>(tr)) rt->SetSizeDelta({v[0], v[1]});
        break;
      case AnimProperty::Scale: {
        Vec3 s = tr->localScale();
        if (c.components == 1) tr->SetLocalScale({v[0], v[0], s.z});
        else tr->SetLocalScale({v[0], v[1], c.components > 2 ? v[2] : s.z});
        break;
      }
      case AnimProperty::Rotation: tr->SetLocalRotationZ(v[0]); break;
      case AnimProperty::Alpha:
        // Interface graphics and groups fade through Fadable; world sprites
        // and skeletons through their tint.
        for (Fadable* f : go->GetComponents<Fadable>()) f->SetAlpha(v[0]);
        for (SpriteRenderer* s : go->GetComponents<SpriteRenderer>()) s->color.a = v[0];
        for (SkeletonAnimation* s : go->GetComponents<SkeletonAnimation>()) s->color.a = v[0];
        break;
      case AnimProperty::Active: go->SetActive(v[0] >= 0.5f); break;
    }
  }
}

// Fires events in from < time <= to and returns false once a handler has entered a state or
// destroyed the object; the caller must then stop, as time_ no longer belongs to this step.
bool Animator::FireEvents(double from, double to) {
  const AnimClip* clip = ctl_->ClipOf(state_);
  if (!clip || clip->events.empty()) return true;
  std::uint64_t serial = serial_;
  // A handler may destroy this object at once: its memory stays until we return.
  App::DeferFree keep(app());
  auto fire = [&](const AnimClipEvent& e) {
    if (gameObject()->SendMessage(e.function) == 0) {
      std::string key = "()" + e.function;
      if (std::find(loggedMissing_.begin(), loggedMissing_.end(), key) == loggedMissing_.end()) {
        loggedMissing_.push_back(key);
        app().log().Warn("Animator on '{}': clip \"{}\" calls \"{}\", which no component of the object has",
                         gameObject()->path(), clip->name, e.function);
      }
    }
    // Reading serial_ after a destroying handler works only because of the DeferFree above.
    return serial == serial_ && IsAlive();
  };
  double len = clip->length;
  if (!clip->loop || len <= 0) {
    for (auto& e : clip->events)
      if (e.time > from && e.time <= to && !fire(e)) return false;
    return true;
  }
  // Each pass of a looping clip fires its events once.
  for (double pass = std::floor(std::max(from, 0.0) / len); pass * len <= to; pass += 1) {
    for (auto& e : clip->events) {
      double at = pass * len + e.time;
      if (at > from && at <= to && !fire(e)) return false;
    }
  }
  return true;
}

// Transitions from any state come before the state's own, and the first that fits wins. One
// without a trigger fits when an unlooped clip has ended or there is no clip. Triggers are used up
// only when a transition asks for them, so an unmatched one waits for a later state.
bool Animator::TakeTransition() {
  const AnimState& s = ctl_->states[state_];
  auto take = [&](const AnimTransition& t) {
    if (t.toState < 0) return false;
    Enter(t.toState, 0);
    return true;
  };
  for (auto& t : ctl_->anyState)
    if (ConsumeTrigger(t.trigger) && take(t)) return true;
  const AnimClip* clip = ctl_->ClipOf(state_);
  bool ended = !clip || (!clip->loop && time_ >= clip->length);
  for (auto& t : s.transitions) {
    if (t.trigger.empty() ? ended : ConsumeTrigger(t.trigger))
      if (take(t)) return true;
  }
  return false;
}

void Animator::Advance(float dt) {
  if (!ctl_ || ctl_->states.empty()) return;
  if (state_ < 0) Enter(ctl_->defaultState, 0);
  // Transitions chain at most a few times a frame (no endless ping-pong).
  for (int i = 0; i < 4 && TakeTransition(); ++i) {
  }
  // Events at time 0 fire on the first step after entering a state.
  double from = justEntered_ ? -1.0 : time_;
  justEntered_ = false;
  // Both speeds multiply: dt 0.02 with speed 2 and state speed 0.5 advances 0.02 s.
  time_ += static_cast<double>(dt) * speed * ctl_->states[state_].speed;
  if (!FireEvents(from, time_)) return;
  ApplyPose();
  const AnimClip* clip = ctl_->ClipOf(state_);
  // Leaves a clip that ended in this step right away, instead of holding its last pose until the
  // next frame.
  if (clip && !clip->loop && time_ >= clip->length) TakeTransition();
}

}  // namespace pt
