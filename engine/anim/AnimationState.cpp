/*
 * Plays keyed animations on numbered tracks and blends them into a skeleton. The setters turn
 * names into entries and put them on a track or in its queue; Update moves the clocks and hands
 * over to queued entries; Apply turns the entries' times into bone, colour, picture and draw order
 * values and advances nothing. Listeners are not called where things happen: each start, complete,
 * end or event goes into pending_, and Drain delivers the list once the tracks are consistent
 * again. Ended entries stay in ended_ until that delivery is over.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace pt {

namespace {

const std::string kEmptyName;

// Keys must be sorted by time. The result is the key before the first one later than t: with keys
// at 0, 1 and 2, t = 1 gives 1 and t = -0.5 gives 3, the size. Of several keys at one time the
// last wins.
template <class Key> std::size_t KeyBefore(const std::vector<Key>& keys, float t) {
  // Index of the last key at or before t; keys.size() when t is before the first.
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
  return it == keys.begin() ? keys.size() : static_cast<std::size_t>(it - keys.begin() - 1);
}

// Value of a float timeline at t, both channels.
void Sample(const std::vector<FloatKey>& keys, float t, float out[2]) {
  std::size_t i = KeyBefore(keys, t);
  if (i == keys.size()) i = 0;  // before the first key: hold it
  const FloatKey& a = keys[i];
  // The last key is held too. Past this test t lies strictly between a.time and b.time, so the
  // division below is never by zero.
  if (i + 1 >= keys.size() || t <= a.time) {
    out[0] = a.value[0];
    out[1] = a.value[1];
    return;
  }
  const FloatKey& b = keys[i + 1];
  float u = a.curve.Apply((t - a.time) / (b.time - a.time));
  out[0] = a.value[0] + (b.value[0] - a.value[0]) * u;
  out[1] = a.value[1] + (b.value[1] - a.value[1]) * u;
}

Color SampleColor(const std::vector<ColorKey>& keys, float t) {
  std::size_t i = KeyBefore(keys, t);
  if (i == keys.size()) i = 0;
  const ColorKey& a = keys[i];
  if (i + 1 >= keys.size() || t <= a.time) return a.color;
  const ColorKey& b = keys[i + 1];
  return Color::Lerp(a.color, b.color, a.curve.Apply((t - a.time) / (b.time - a.time)));
}

// Adds the distance of v from base, not from cur, so two calls with weights 1 - m and m against
// the same base add up to a plain mix of both colours.
Color Blend(Color cur, Color v, Color base, float alpha) {
  return {cur.r + (v.r - base.r) * alpha, cur.g + (v.g - base.g) * alpha, cur.b + (v.b - base.b) * alpha,
          cur.a + (v.a - base.a) * alpha};
}

}  // namespace

// ---------------------------------------------------------------- TrackEntry

const std::string& TrackEntry::animationName() const { return animation_ ? animation_->name : kEmptyName; }

float TrackEntry::duration() const { return animation_ ? animation_->duration : 0; }

float TrackEntry::animationTime() const {
  float d = duration();
  if (d <= 0) return 0;
  // At trackTime_ 2.5 a looping 1 s animation reads 0.5 and an unlooped one 1. Negative time is
  // raised to 0 because fmod keeps the sign.
  if (loop) return std::fmod(std::max(trackTime_, 0.0f), d);
  return std::min(trackTime_, d);
}

// ---------------------------------------------------------------- AnimationState

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
AnimationState::~AnimationState() { *alive_ = false; }

void AnimationState::SetMix(std::string_view from, std::string_view to, float duration) {
  const AnimationData* a = data_->FindAnimation(from);
  const AnimationData* b = data_->FindAnimation(to);
  if (a && b) mixes_[{a, b}] = std::max(0.0f, duration);
}

float AnimationState::GetMix(const AnimationData* from, const AnimationData* to) const {
  auto it = mixes_.find({from, to});
  return it != mixes_.end() ? it->second : defaultMix;
}

const AnimationData* AnimationState::Find(std::string_view name) {
  const AnimationData* a = data_->FindAnimation(name);
  if (!a && data_->FirstMention("animation:" + std::string(name)) && warn)
    warn("skeleton " + data_->resourcePath + " has no animation \"" + std::string(name) + "\"");
  return a;
}

AnimationState::Track& AnimationState::TrackAt(int track) {
  // Growing can move every Track, so a Track& taken earlier is stale after a call for a higher
  // track. Callers have already refused negative numbers.
  if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1);
  return tracks_[track];
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  return track >= 0 && track < static_cast<int>(tracks_.size()) ? tracks_[track].current.get() : nullptr;
}

std::unique_ptr<TrackEntry> AnimationState::NewEntry(int track, const AnimationData* anim, bool loop) {
  auto e = std::make_unique<TrackEntry>();
  e->animation_ = anim;
  e->track_ = track;
  e->loop = loop;
  Track& t = TrackAt(track);
  const TrackEntry* last = t.queue.empty() ? t.current.get() : t.queue.back().get();
  if (last) e->mixDuration = GetMix(last->animation_, anim);
  return e;
}

// Makes entry current and either keeps the old one as its mixingFrom_ or ends it. At most one
// entry mixes out behind the current one, as an older mixingFrom_ is ended or moved over first.
// Listeners are only queued here, so each caller goes on to Drain.
void AnimationState::SetCurrent(int track, std::unique_ptr<TrackEntry> entry) {
  Track& t = TrackAt(track);
  std::unique_ptr<TrackEntry> old = std::move(t.current);
  if (old) {
    if (entry->mixDuration > 0 && !old->isEmpty()) {
      // Interrupting a mix: the oldest animation stops counting.
      if (old->mixingFrom_) End(std::move(old->mixingFrom_));
      entry->mixingFrom_ = std::move(old);
    } else if (entry->mixDuration > 0 && old->mixingFrom_) {
      // From an empty animation still mixing: keep mixing from what it mixes out.
      entry->mixingFrom_ = std::move(old->mixingFrom_);
      End(std::move(old));
    } else {
      End(std::move(old));
    }
  }
  t.current = std::move(entry);
  pending_.push_back({What::Start, Ref<TrackEntry>(t.current.get()), {}});
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  if (track < 0) return nullptr;
  const AnimationData* anim = Find(name);
  if (!anim) return nullptr;
  auto e = NewEntry(track, anim, loop);
  TrackEntry* raw = e.get();
  TrackAt(track).queue.clear();  // queued entries never started: nothing to tell
  SetCurrent(track, std::move(e));
  Drain();
  return raw;
}

TrackEntry* AnimationState::Queue(int track, std::unique_ptr<TrackEntry> e, float delay) {
  Track& t = TrackAt(track);
  TrackEntry* last = t.queue.empty() ? t.current.get() : t.queue.back().get();
  TrackEntry* raw = e.get();
  if (!last) {
    // With nothing to follow, the entry becomes current and its Start is told now; delay_ then
    // holds back only its clock, in Update, and its pose, in Apply.
    e->delay_ = std::max(0.0f, delay);
    SetCurrent(track, std::move(e));
    Drain();
    return raw;
  }
  if (delay <= 0) {
    // The end of the previous entry's current pass, less the mix.
    float d = last->duration();
    // A loop ends at the next whole pass: a 1 s loop at 2.4 completes at 3, so with a 0.2 s mix
    // and delay 0 the new entry starts at 2.8. A queued entry that has not run is at 0 and counts
    // one pass.
    float complete = d <= 0 ? last->trackTime_
                     : last->loop ? (std::floor(std::max(last->trackTime_, 0.0f) / d) + 1) * d
                                  : d;
    delay = std::max(0.0f, complete + delay - e->mixDuration);
  }
  e->delay_ = delay;
  t.queue.push_back(std::move(e));
  return raw;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  if (track < 0) return nullptr;
  const AnimationData* anim = Find(name);
  if (!anim) return nullptr;
  return Queue(track, NewEntry(track, anim, loop), delay);
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mix) {
  if (track < 0) return nullptr;
  auto e = NewEntry(track, nullptr, false);
  e->mixDuration = std::max(0.0f, mix);
  TrackEntry* raw = e.get();
  TrackAt(track).queue.clear();
  SetCurrent(track, std::move(e));
  Drain();
  return raw;
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float mix, float delay) {
  if (track < 0) return nullptr;
  auto e = NewEntry(track, nullptr, false);
  // Set before Queue, which subtracts mixDuration when delay <= 0.
  e->mixDuration = std::max(0.0f, mix);
  return Queue(track, std::move(e), delay);
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  Track& t = tracks_[track];
  t.queue.clear();
  if (t.current) {
    if (t.current->mixingFrom_) End(std::move(t.current->mixingFrom_));
    End(std::move(t.current));
  }
  Drain();
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

// Takes ownership and parks the entry, because the pending End holds only a Ref and its listener
// still needs the object. The entry it was mixing from ends first.
void AnimationState::End(std::unique_ptr<TrackEntry> e) {
  if (!e) return;
  if (e->mixingFrom_) End(std::move(e->mixingFrom_));
  e->ended_ = true;
  pending_.push_back({What::End, Ref<TrackEntry>(e.get()), {}});
  ended_.push_back(std::move(e));
}

// Collects what lies in from < time <= to. The open start keeps an event that closed one step from
// firing again in the next.
void AnimationState::QueueTimedEvents(TrackEntry& e, float from, float to) {
  float d = e.duration();
  auto complete = [&] { pending_.push_back({What::Complete, Ref<TrackEntry>(&e), {}}); };
  const auto* anim = e.animation_;
  if (!e.loop || d <= 0) {
    if (anim)
      for (auto& ev : anim->events)
        if (ev.time > from && ev.time <= to) pending_.push_back({What::Event, Ref<TrackEntry>(&e), ev.data});
    // The empty animation has d = 0, so it completes on its first step, where from is -1.
    if (from < d && to >= d) complete();
    return;
  }
  // Each pass fires its events, then completes.
  for (double pass = std::floor(std::max(from, 0.0f) / d); pass * d <= to; pass += 1) {
    for (auto& ev : anim->events) {
      // With d = 1 and a step from 0.9 to 2.1, an event at 0.5 fires once, at 1.5, and passes
      // complete at 1 and 2.
      double at = pass * d + ev.time;
      if (at > from && at <= to) pending_.push_back({What::Event, Ref<TrackEntry>(&e), ev.data});
    }
    double end = (pass + 1) * d;
    if (end > from && end <= to) complete();
  }
}

void AnimationState::Advance(TrackEntry& e, float dt) {
  // Events at time 0 belong to the first step.
  float from = e.lastTime_ < 0 ? -1.0f : e.trackTime_;
  e.trackTime_ += dt;
  e.lastTime_ = e.trackTime_;
  QueueTimedEvents(e, from, e.trackTime_);
}

void AnimationState::Update(float dt) {
  float d0 = dt * timeScale;
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) {
    Track& t = tracks_[i];
    if (!t.current) continue;
    float d = d0;
    TrackEntry* cur = t.current.get();
    if (cur->delay_ > 0) {
      // The first animation of an empty track waits its delay.
      cur->delay_ -= d;
      if (cur->delay_ > 0) continue;
      d = -cur->delay_;
      cur->delay_ = 0;
    }
    // `landAt` >= 0 lands the current entry exactly there (where the next one takes over).
    auto step = [&](float real, float landAt = -1) {
      TrackEntry* c = t.current.get();
      // A landing uses the difference in track time, so that rounding in `until` cannot leave the
      // entry short of the handover point.
      Advance(*c, landAt >= 0 ? landAt - c->trackTime_ : real * c->timeScale);
      if (c->mixingFrom_) {
        // The outgoing entry has its clock moved without Advance, so no further events or
        // completes are collected for it. The mix itself ignores both entries' timeScale.
        c->mixingFrom_->trackTime_ += real * c->mixingFrom_->timeScale;
        c->mixTime_ += real;
        if (c->mixTime_ >= c->mixDuration) End(std::move(c->mixingFrom_));
      }
    };
    // Queued entries take over when the current one reaches their start.
    for (int guard = 0; guard < 16 && !t.queue.empty(); ++guard) {
      TrackEntry* c = t.current.get();
      TrackEntry* next = t.queue.front().get();
      // The floor avoids a division by zero: a paused entry 1 s short of the handover gets until =
      // 1e6 and simply stays.
      float scale = std::max(c->timeScale, 1e-6f);
      float until = (next->delay_ - c->trackTime_) / scale;
      if (until > d) break;
      until = std::max(until, 0.0f);
      step(until, std::max(next->delay_, c->trackTime_));
      d -= until;
      auto n = std::move(t.queue.front());
      t.queue.erase(t.queue.begin());
      // While queued, delay_ was a point in the previous entry's time. On a current entry it would
      // be a wait, counted down by Update and hidden by Apply.
      n->delay_ = 0;
      SetCurrent(i, std::move(n));
    }
    step(d);
  }
  // Listeners run only after the loop, since one that started a new track would resize tracks_
  // while t refers into it.
  Drain();
}

void AnimationState::Drain() {
  if (draining_) return;
  draining_ = true;
  // A listener may destroy this state (with the component that owns it) or
  // the entry: each listener is called on a copy, and after each one the state
  // and the entry are checked before anything of theirs is touched again.
  std::shared_ptr<bool> alive = alive_;
  auto call = [&](const auto& listener, Pending& p, auto&&... args) {
    TrackEntry* e = p.entry.get();
    if (!*alive || !e || !listener) return;
    auto f = listener;
    f(*e, args...);
  };
  // Listeners may set or queue animations, adding to the list as it is read.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    Pending p = pending_[i];
    TrackEntry* e = p.entry.get();
    if (!e) continue;
    switch (p.what) {
      case What::Start:
        call(e->onStart, p);
        if (*alive) call(onStart, p);
        break;
      case What::Complete:
        if (e->endDelivered_) break;
        call(e->onComplete, p);
        if (*alive) call(onComplete, p);
        break;
      case What::End:
        e->endDelivered_ = true;
        call(e->onEnd, p);
        if (*alive) call(onEnd, p);
        break;
      case What::Event:
        if (e->endDelivered_) break;
        call(e->onEvent, p, p.event);
        if (*alive) call(onEvent, p, p.event);
        break;
    }
    // pending_, ended_ and draining_ went with the state, so the loop is left without resetting
    // them.
    if (!*alive) return;
  }
  pending_.clear();
  ended_.clear();
  draining_ = false;
}

// setsSlots tells which of two mixing entries decides pictures and draw order, which cannot be
// blended. Apply must have filled baseBones_ and baseColors_ for this track.
void AnimationState::ApplyEntry(const TrackEntry& e, Skeleton& sk, float alpha, bool setsSlots) {
  // Bones move by (value - base) * alpha, where base is the pose below this
  // track: two entries mixing sum to a straight blend between them.
  const AnimationData* anim = e.animation_;
  if (!anim) return;
  float t = e.animationTime();
  auto& bones = sk.bones();
  for (auto& tl : anim->bones) {
    const BoneData& setup = sk.data().bones[tl.bone];
    Bone& b = bones[tl.bone];
    float v[2];
    Sample(tl.keys, t, v);
    switch (tl.kind) {
      // With base 10, an outgoing 30 at weight 0.75 and a new 50 at 0.25, the bone ends at 10 + 15
      // + 10 = 35. If only one of them keys the bone, the base keeps the remaining weight.
      case BoneTimeline::Rotate: b.rotation += (setup.rotation + v[0] - baseBones_[tl.bone].rotation) * alpha; break;
      case BoneTimeline::Translate:
        b.x += (setup.x + v[0] - baseBones_[tl.bone].x) * alpha;
        b.y += (setup.y + v[1] - baseBones_[tl.bone].y) * alpha;
        break;
      case BoneTimeline::Scale:
        b.scaleX += (setup.scaleX * v[0] - baseBones_[tl.bone].scaleX) * alpha;
        b.scaleY += (setup.scaleY * v[1] - baseBones_[tl.bone].scaleY) * alpha;
        break;
    }
  }
  auto& slots = sk.slots();
  for (auto& tl : anim->slots) {
    if (!tl.colors.empty())
      slots[tl.slot].color = Blend(slots[tl.slot].color, SampleColor(tl.colors, t), baseColors_[tl.slot], alpha);
    if (setsSlots && !tl.attachments.empty()) {
      std::size_t k = KeyBefore(tl.attachments, t);
      if (k < tl.attachments.size()) sk.SetSlotAttachment(tl.slot, tl.attachments[k].name);
    }
  }
  if (setsSlots && !anim->drawOrder.empty()) {
    std::size_t k = KeyBefore(anim->drawOrder, t);
    if (k < anim->drawOrder.size()) sk.SetDrawOrder(anim->drawOrder[k].order);
  }
}

void AnimationState::Apply(Skeleton& sk) {
  sk.SetBonesToSetupPose();
  sk.ResetSlotColors();
  for (auto& t : tracks_) {
    TrackEntry* cur = t.current.get();
    if (!cur || cur->delay_ > 0) continue;
    // Taken anew for each track, after the lower ones, so a keyed value at full weight replaces
    // theirs instead of adding to it.
    baseBones_ = sk.bones();
    baseColors_.clear();
    for (auto& s : sk.slots()) baseColors_.push_back(s.color);
    float mix = cur->mixDuration > 0 ? std::min(1.0f, cur->mixTime_ / cur->mixDuration) : 1.0f;
    if (TrackEntry* from = cur->mixingFrom_.get()) {
      // At mix 0.25 the outgoing entry weighs 0.75. Pictures and draw order switch at half, where
      // exactly one of the two calls sets them.
      ApplyEntry(*from, sk, 1 - mix, mix < 0.5f);
      if (cur->isEmpty() && mix >= 0.5f && from->animation_) {
        // Mixing out to the setup pose also brings back the setup pictures.
        for (auto& tl : from->animation_->slots)
          if (!tl.attachments.empty()) sk.SetSlotAttachment(tl.slot, sk.data().slots[tl.slot].attachment);
        if (!from->animation_->drawOrder.empty()) sk.SetDrawOrder({});
      }
    }
    // For the empty animation this does nothing; the falling weight of the outgoing entry alone
    // returns the pose to the one below the track.
    ApplyEntry(*cur, sk, mix, mix >= 0.5f);
  }
  sk.UpdateWorldTransform();
}

}  // namespace pt
