/*
 * Gives a component its view of the object it sits on: transform, app, name and tag are read
 * through gameObject_, so those accessors need an attached component. Sequences go through the
 * App's sequence runner, with this component passed as their owner.
 */
#include "engine/object/Component.h"

#include "engine/object/App.h"
#include "engine/object/GameObject.h"

namespace pt {

Transform* Component::transform() const { return gameObject_->transform(); }
App& Component::app() const { return gameObject_->app(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The new flag is stored before the App is told. With no object attached there is no App to
  // reach, so only the flag changes.
  if (gameObject_) app().OnComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyRequested_ && gameObject_ && gameObject_->activeInHierarchy();
}

SeqId Component::StartSequence(Seq seq) {
  // An inactive component cannot run sequences, as in the usual engines.
  if (!isActiveAndEnabled()) {
    app().log().Warn("sequence not started: '{}' is inactive", name());
    // 0 stands for "nothing started".
    return 0;
  }
  return app().sequences().Start(std::move(seq), this, liveness());
}

void Component::StopSequence(SeqId id) { app().sequences().Stop(id); }
void Component::StopAllSequences() { app().sequences().StopAll(this); }

}  // namespace pt
