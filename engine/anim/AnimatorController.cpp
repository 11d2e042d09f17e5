/*
 * Builds an AnimatorController from JSON and samples its curves during play.
 * ParseAnimatorController reads clips before states, because a state stores its clip as an index,
 * and resolves transition targets last, because a transition may name a state further down. Faults
 * go to the error list through DataReader while reading continues, so one pass reports many of
 * them and still returns a controller. Scope guards track the JSON path for those reports and must
 * live exactly as long as the element being read.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/anim/DataReader.h"

namespace pt {

namespace {

// Values each property takes per key: {least, most}.
std::pair<int, int> ComponentRange(AnimProperty p) {
  switch (p) {
    case AnimProperty::Position: return {2, 3};
    case AnimProperty::AnchoredPosition:
    case AnimProperty::SizeDelta: return {2, 2};
    case AnimProperty::Scale: return {1, 3};
    case AnimProperty::Rotation:
    case AnimProperty::Alpha:
    case AnimProperty::Active: return {1, 1};
  }
  return {1, 1};
}

bool ReadKeyValue(DataReader& r, const json& v, AnimProperty prop, AnimKey& key, int& components) {
  // The upper bound never exceeds 3, the size of AnimKey::value, so the array loop below cannot
  // write past it.
  auto [least, most] = ComponentRange(prop);
  if (prop == AnimProperty::Active) {
    if (!v.is_boolean()) return r.Fail("expected true or false");
    key.value[0] = v.get<bool>() ? 1.0f : 0.0f;
    components = 1;
    return true;
  }
  // Scale, rotation and alpha accept a bare number. A scale of 2 is stored as one component, which
  // the animator applies to both x and y.
  if (v.is_number() && least == 1) {
    key.value[0] = v.get<float>();
    components = 1;
    return true;
  }
  if (!v.is_array() || static_cast<int>(v.size()) < least || static_cast<int>(v.size()) > most) {
    return r.Fail(least == most ? "expected " + std::to_string(least) + (least == 1 ? " number" : " numbers")
                                : "expected " + std::to_string(least) + " to " + std::to_string(most) + " numbers");
  }
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return r.Fail("expected numbers");
    key.value[i] = v[i].get<float>();
  }
  components = static_cast<int>(v.size());
  return true;
}

void ReadCurve(DataReader& r, const json& j, AnimCurve& c) {
  if (!r.RequireObject(j, "a curve")) return;
  r.CheckKnown(j, {"path", "property", "keys"});
  r.Get(j, "path", c.path);
  // Must come before the keys, since the property decides which form each value may take.
  r.Get(j, "property", c.property, true);
  auto keys = j.find("keys");
  if (keys == j.end()) {
    r.Fail("missing \"keys\"");
    return;
  }
  DataReader::Scope ks(r, "keys");
  if (!r.RequireArray(*keys, "keys")) return;
  if (keys->empty()) r.Fail("a curve needs at least one key");
  // -1 means that no key has been accepted yet, so the first one sets the expected count.
  int components = -1;
  for (std::size_t i = 0; i < keys->size(); ++i) {
    DataReader::Scope s(r, i);
    const json& k = (*keys)[i];
    if (!r.RequireObject(k, "a key {\"time\", \"value\"}")) continue;
    r.CheckKnown(k, {"time", "value", "ease"});
    AnimKey key;
    r.Get(k, "time", key.time, true);
    if (key.time < 0) r.FailAt("time", "a key time cannot be negative");
    if (auto e = k.find("ease"); e != k.end()) {
      // Step is kept as a flag of its own beside the easing, so it is picked out before the Ease
      // codec sees the text.
      if (e->is_string() && e->get<std::string>() == "Step") {
        key.step = true;
      } else {
        DataReader::Scope es(r, "ease");
        FieldCodec<Ease>::Read(*e, key.ease, r.context());
      }
    }
    auto v = k.find("value");
    if (v == k.end()) {
      r.Fail("missing \"value\"");
      continue;
    }
    int n = 0;
    {
      DataReader::Scope vs(r, "value");
      // A key with an unreadable value is dropped, while one that only has a bad time or count is
      // reported and kept.
      if (!ReadKeyValue(r, *v, c.property, key, n)) continue;
      if (components >= 0 && n != components) r.Fail("every key of a curve needs the same number of values");
    }
    // The latest count becomes the expected one, so counts of 2, 3, 3 report a single fault
    // instead of two.
    components = n;
    // Equal times are allowed and make a jump: with keys at 0, 1, 1 and 2, sampling at 1 gives the
    // second of the pair.
    if (!c.keys.empty() && key.time < c.keys.back().time) r.FailAt("time", "key times must not decrease");
    c.keys.push_back(key);
  }
  // A curve without usable keys still reports one component.
  c.components = std::max(components, 1);
}

void ReadClip(DataReader& r, const std::string& name, const json& j, AnimClip& clip) {
  // Set before the object check, so a faulty clip can still be found by name and does not cause a
  // second error in each state that uses it.
  clip.name = name;
  if (!r.RequireObject(j, "a clip")) return;
  r.CheckKnown(j, {"length", "loop", "curves", "events"});
  r.Get(j, "loop", clip.loop);
  // Latest time seen in curves and events, used as the length when the file gives none.
  float keyEnd = 0;
  if (auto cs = j.find("curves"); cs != j.end()) {
    DataReader::Scope s(r, "curves");
    if (r.RequireArray(*cs, "curves"))
      for (std::size_t i = 0; i < cs->size(); ++i) {
        DataReader::Scope is(r, i);
        AnimCurve c;
        ReadCurve(r, (*cs)[i], c);
        if (!c.keys.empty()) keyEnd = std::max(keyEnd, c.keys.back().time);
        clip.curves.push_back(std::move(c));
      }
  }
  if (auto es = j.find("events"); es != j.end()) {
    DataReader::Scope s(r, "events");
    if (r.RequireArray(*es, "events"))
      for (std::size_t i = 0; i < es->size(); ++i) {
        DataReader::Scope is(r, i);
        const json& e = (*es)[i];
        if (!r.RequireObject(e, "an event {\"time\", \"function\"}")) continue;
        r.CheckKnown(e, {"time", "function"});
        AnimClipEvent ev;
        r.Get(e, "time", ev.time, true);
        r.Get(e, "function", ev.function, true);
        if (ev.function.empty()) r.FailAt("function", "an event needs a method name");
        keyEnd = std::max(keyEnd, ev.time);
        clip.events.push_back(std::move(ev));
      }
    // Events fire in vector order. The stable sort keeps events with the same time in the order
    // the file lists them.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimClipEvent& a, const AnimClipEvent& b) { return a.time < b.time; });
  }
  // Get leaves the value alone when "length" is absent. A last key at 1.5 and an event at 2 give a
  // length of 2; an explicit 3 holds the last pose for one more second.
  clip.length = keyEnd;
  r.Get(j, "length", clip.length);
  if (clip.length < 0) r.FailAt("length", "a clip length cannot be negative");
}

void ReadTransitions(DataReader& r, const json& list, std::vector<AnimTransition>& out, bool allowAtEnd) {
  if (!r.RequireArray(list, "transitions")) return;
  for (std::size_t i = 0; i < list.size(); ++i) {
    DataReader::Scope s(r, i);
    const json& t = list[i];
    if (!r.RequireObject(t, "a transition {\"trigger\" or \"atEnd\", \"to\"}")) continue;
    r.CheckKnown(t, {"trigger", "atEnd", "to"});
    AnimTransition tr;
    bool atEnd = false;
    r.Get(t, "trigger", tr.trigger);
    r.Get(t, "atEnd", atEnd);
    r.Get(t, "to", tr.to, true);
    // True when both or neither are given: no trigger and no atEnd compares true with true, a
    // trigger plus atEnd compares false with false. atEnd itself is not stored; an empty trigger
    // stands for it afterwards.
    if (tr.trigger.empty() == !atEnd || (atEnd && !allowAtEnd))
      r.Fail(allowAtEnd ? "a transition needs either a \"trigger\" or \"atEnd\": true"
                        : "an any-state transition needs a \"trigger\"");
    out.push_back(std::move(tr));
  }
}

}  // namespace

void AnimCurve::Evaluate(float t, float out[3]) const {
  // Leaves `out` untouched, so the caller has to fill it beforehand, as Animator::ApplyPose does
  // with zeros.
  if (keys.empty()) return;
  const AnimKey* k = &keys.front();
  if (t <= k->time || keys.size() == 1) {
    std::copy(k->value, k->value + 3, out);
    return;
  }
  // Finds the first key later than t. The early return above ensures t lies after the first key,
  // so the key before the found one exists.
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const AnimKey& key) { return v < key.time; });
  if (it == keys.end()) {
    std::copy(keys.back().value, keys.back().value + 3, out);
    return;
  }
  const AnimKey& b = *it;
  const AnimKey& a = *(it - 1);
  float span = b.time - a.time;
  // u is the eased share of the segment, and 0 holds the earlier key's value for a step. With
  // linear keys 10 at 1 second and 20 at 3 seconds, t = 1.5 gives u = 0.25 and a result of 12.5.
  float u = a.step || span <= 0 ? 0.0f : EaseValue(a.ease, (t - a.time) / span);
  for (int i = 0; i < 3; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * u;
}

int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  // Callers rely on -1 for an unknown name; when names repeat, the first match is returned.
  return -1;
}

const AnimClip* AnimatorController::ClipOf(int state) const {
  if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
  int c = states[state].clip;
  // Both indexes are range checked, so a state without a clip and a controller without states give
  // null, which the animator treats as nothing to animate.
  return c >= 0 && c < static_cast<int>(clips.size()) ? &clips[c] : nullptr;
}

AnimatorController ParseAnimatorController(const json& doc, const std::string& file,
                                           std::vector<ContentError>& errors) {
  AnimatorController ctl;
  DataReader r(file, errors);
  if (!r.RequireObject(doc, "an animator controller")) return ctl;
  r.CheckKnown(doc, {"defaultState", "triggers", "clips", "states", "anyState"});
  r.Get(doc, "triggers", ctl.triggers);
  if (auto cs = doc.find("clips"); cs != doc.end()) {
    DataReader::Scope s(r, "clips");
    if (r.RequireObject(*cs, "clips by name"))
      for (auto& [name, clip] : cs->items()) {
        DataReader::Scope ns(r, name);
        AnimClip c;
        ReadClip(r, name, clip, c);
        // Added even after faults, so later lookups by name still succeed.
        ctl.clips.push_back(std::move(c));
      }
  }
  auto ss = doc.find("states");
  if (ss == doc.end()) {
    r.Fail("missing \"states\"");
    return ctl;
  }
  {
    DataReader::Scope s(r, "states");
    if (r.RequireArray(*ss, "states"))
      for (std::size_t i = 0; i < ss->size(); ++i) {
        DataReader::Scope is(r, i);
        const json& st = (*ss)[i];
        if (!r.RequireObject(st, "a state")) continue;
        r.CheckKnown(st, {"name", "clip", "speed", "transitions"});
        AnimState state;
        r.Get(st, "name", state.name, true);
        // A nameless or repeated state is reported but still added below.
        if (state.name.empty()) r.FailAt("name", "a state needs a name");
        else if (ctl.FindState(state.name) >= 0) r.FailAt("name", "a second state named \"" + state.name + "\"");
        r.Get(st, "speed", state.speed);
        if (auto c = st.find("clip"); c != st.end()) {
          DataReader::Scope cs(r, "clip");
          std::string clipName;
          if (c->is_object()) {
            // A clip written inside its state takes the state's name.
            AnimClip clip;
            ReadClip(r, state.name, *c, clip);
            ctl.clips.push_back(std::move(clip));
            // An index stays valid when the vector grows, where a pointer to the clip would not.
            state.clip = static_cast<int>(ctl.clips.size()) - 1;
          } else if (FieldCodec<std::string>::Read(*c, clipName, r.context())) {
            // The loop does not stop at a match, so the last clip of that name wins, including
            // clips written inside earlier states.
            for (std::size_t k = 0; k < ctl.clips.size(); ++k)
              if (ctl.clips[k].name == clipName) state.clip = static_cast<int>(k);
            // The index stays at -1, leaving a state that holds the current pose.
            if (state.clip < 0) r.Fail("no clip named \"" + clipName + "\" in \"clips\"");
          }
        }
        if (auto t = st.find("transitions"); t != st.end()) {
          DataReader::Scope ts(r, "transitions");
          ReadTransitions(r, *t, state.transitions, true);
        }
        ctl.states.push_back(std::move(state));
      }
  }
  if (auto a = doc.find("anyState"); a != doc.end()) {
    DataReader::Scope s(r, "anyState");
    ReadTransitions(r, *a, ctl.anyState, false);
  }
  if (ctl.states.empty()) r.FailAt("states", "a controller needs at least one state");
  // When "defaultState" is absent or empty, the index keeps its initial 0, the first state listed.
  std::string def;
  r.Get(doc, "defaultState", def);
  if (!def.empty()) {
    ctl.defaultState = ctl.FindState(def);
    if (ctl.defaultState < 0) {
      r.FailAt("defaultState", "no state named \"" + def + "\"");
      // Falls back to the first state so that the index stays usable after an unknown name.
      ctl.defaultState = 0;
    }
  }
  // Resolve transition targets and check their triggers are declared.
  auto resolve = [&](std::vector<AnimTransition>& list, const std::string& where) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      auto& t = list[i];
      // Needs the complete state list. An unresolved target stays at -1, and the animator does not
      // enter such a target.
      t.toState = ctl.FindState(t.to);
      DataReader::Scope s(r, where);
      DataReader::Scope is(r, i);
      if (t.toState < 0 && !t.to.empty()) r.FailAt("to", "no state named \"" + t.to + "\"");
      // Declaring triggers is optional: the check applies only when the controller lists at least
      // one, and then catches misspelled names.
      if (!t.trigger.empty() && !ctl.triggers.empty() &&
          std::find(ctl.triggers.begin(), ctl.triggers.end(), t.trigger) == ctl.triggers.end())
        r.FailAt("trigger", "trigger \"" + t.trigger + "\" is not listed in \"triggers\"");
    }
  };
  for (std::size_t i = 0; i < ctl.states.size(); ++i) {
    // The earlier guards have ended, so the path is built again to make these errors point at the
    // right state.
    DataReader::Scope s(r, "states");
    DataReader::Scope is(r, i);
    resolve(ctl.states[i].transitions, "transitions");
  }
  resolve(ctl.anyState, "anyState");
  return ctl;
}

}  // namespace pt
