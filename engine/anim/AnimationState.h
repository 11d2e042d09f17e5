#pragma once
// The animation state of one skeleton: numbered tracks, each playing one
// animation (higher tracks are applied over lower ones), with queued
// animations, mixing from the previous animation and listeners.
//
//   state.SetAnimation(0, "walk", true);
//   state.AddAnimation(0, "jump", false, 0);   // after the current pass of walk
//   state.SetEmptyAnimation(1, 0.3f);          // fade track 1 back to the setup pose
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/object/Ref.h"

namespace pt {

class AnimationState;

// One animation on a track. Keep a Ref<TrackEntry> across frames: an entry
// is gone once its end listener has run.
class TrackEntry : public Object {
 public:
  using Listener = std::function<void(TrackEntry&)>;
  using EventListener = std::function<void(TrackEntry&, const EventData&)>;

  const AnimationData* animation() const { return animation_; }
  // "" for the empty animation.
  const std::string& animationName() const;
  bool isEmpty() const { return animation_ == nullptr; }
  int trackIndex() const { return track_; }
  bool loop = false;
  float timeScale = 1;
  float mixDuration = 0;
  // Seconds this entry has played (scaled by its time scale).
  float trackTime() const { return trackTime_; }
  float mixTime() const { return mixTime_; }
  float duration() const;
  // Where the queued entry starts, in seconds of the previous entry's time.
  float delay() const { return delay_; }
  // The time in the animation (wrapped for loops, held at the end otherwise).
  float animationTime() const;
  bool isComplete() const { return !loop && trackTime_ >= duration(); }
  TrackEntry* mixingFrom() const { return mixingFrom_.get(); }

  Listener onStart, onComplete, onEnd;
  EventListener onEvent;

 private:
  friend class AnimationState;
  const AnimationData* animation_ = nullptr;
  int track_ = 0;
  float trackTime_ = 0, lastTime_ = -1, mixTime_ = 0, delay_ = 0;
  bool ended_ = false;
  bool endDelivered_ = false;  // nothing more is told about it after its end
  std::unique_ptr<TrackEntry> mixingFrom_;
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  float timeScale = 1;
  // Mix used between two animations with no SetMix of their own.
  float defaultMix = 0;
  void SetMix(std::string_view from, std::string_view to, float duration);
  float GetMix(const AnimationData* from, const AnimationData* to) const;

  // Replaces the track's animation now (mixing from the old one). An unknown
  // name logs once (through the warn hook) and changes nothing: null.
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  // Queues after the last entry of the track: with delay <= 0 it starts when
  // the previous entry ends (mixing over its last mix seconds) plus delay;
  // with delay > 0, that many seconds after the previous entry starts.
  TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
  // Mixes the track out to the setup pose over `mix` seconds.
  TrackEntry* SetEmptyAnimation(int track, float mix);
  TrackEntry* AddEmptyAnimation(int track, float mix, float delay);
  // Ends the track's animations at once; the pose stays as it was last applied.
  void ClearTrack(int track);
  void ClearTracks();
  TrackEntry* GetCurrent(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  // Advances time and fires listeners (events, completes, starts, ends).
  void Update(float dt);
  // Poses the skeleton from the setup pose by every track, lowest first.
  void Apply(Skeleton& skeleton);

  // Called for every entry of every track.
  TrackEntry::Listener onStart, onComplete, onEnd;
  TrackEntry::EventListener onEvent;
  // Where "unknown animation" messages go (the owner's log).
  std::function<void(const std::string&)> warn;

 private:
  struct Track {
    std::unique_ptr<TrackEntry> current;
    std::vector<std::unique_ptr<TrackEntry>> queue;
  };
  const AnimationData* Find(std::string_view name);
  std::unique_ptr<TrackEntry> NewEntry(int track, const AnimationData* anim, bool loop);
  Track& TrackAt(int track);
  void SetCurrent(int track, std::unique_ptr<TrackEntry> entry);
  TrackEntry* Queue(int track, std::unique_ptr<TrackEntry> entry, float delay);
  void Advance(TrackEntry& e, float dt);
  void QueueTimedEvents(TrackEntry& e, float from, float to);
  void End(std::unique_ptr<TrackEntry> e);
  void Drain();
  void ApplyEntry(const TrackEntry& e, Skeleton& skeleton, float alpha, bool setsSlots);

  enum class What { Start, Complete, End, Event };
  struct Pending {
    What what;
    Ref<TrackEntry> entry;
    EventData event;
  };
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  std::map<std::pair<const AnimationData*, const AnimationData*>, float> mixes_;
  std::vector<Pending> pending_;
  std::vector<std::unique_ptr<TrackEntry>> ended_;  // kept until their end listeners ran
  bool draining_ = false;
  // Cleared by the destructor: a listener may destroy the component that owns
  // this state, and Drain must then stop touching it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<Bone> baseBones_;  // the pose below the track being applied
  std::vector<Color> baseColors_;
};

}  // namespace pt
