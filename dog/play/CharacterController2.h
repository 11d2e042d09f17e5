#pragma once
// A dog of a level, the one the player protects: it sits while the line is
// drawn, turns scared and falls as a body once the drawing ends, follows the
// nearest bee with its eyes, and dies when a bee, a boss or a trap reaches
// it. Its death ends the level with a loss, unless the level has already
// ended; when the level is won it celebrates.
#include <string>

#include "dog/play/Eye2.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/content/Fields.h"
#include "engine/object/Component.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/seq/Sequence.h"

namespace pt::dog {

enum class eTypeState { Idle = 0, Hurted = 1, Death = 2, Scared = 3, Laugh = 4, Win = 5 };

class CharacterController2 : public Component {
 public:
  static constexpr const char* animIdleKey = "Idle";
  static constexpr const char* animHurtedKey = "Hurt";
  static constexpr const char* animDeathKey = "Die";
  static constexpr const char* animScaredKey = "Scared";
  static constexpr const char* animWinKey = "Win";
  static constexpr const char* animLaughKey = "Laugh";
  // The tags of what hurts a dog.
  static constexpr const char* kTagBee = "Bee";
  static constexpr const char* kTagBoss = "Boss";
  static constexpr const char* kTagTrapDestroy = "TrapDestroy";      // blows the dog up
  static constexpr const char* kTagTrapNoDestroy = "TrapNoDestroy";  // the dog stays where it fell
  static constexpr const char* kDieEffect = "VFX2/VFX_DogDie";
  static constexpr int kHitVibrationMs = 80;
  static constexpr float kDeathDelay = 0.5f;  // from the hurt look to the dead one
  static constexpr float kLoseMenuDelay = 1.0f;

  dog::eTypeState eTypeState = dog::eTypeState::Idle;
  bool isDie = false;  // fatally hit: the level controller reads it before a win
  Ref<Eye2> eyes;
  Ref<SkeletonAnimation> skeletonAnimation;
  Ref<Rigidbody2D> rb2D;
  bool stopped = true;          // the eyes look for no bee
  float timeResetTarget = 0.5f;  // seconds between two looks for the nearest bee
  float time = 0;
  bool scared = false;
  bool explosion = false;  // blown up by a trap
  bool endGame = false;    // an "EndGame" was heard, won or lost

  // "Skin1" for skin 0: the skeleton's skins are numbered from one.
  static std::string SkinName(int skinUsing) { return "Skin" + std::to_string(skinUsing + 1); }

  void SetSkinCharacter();
  // "ChangeSkin": a dog skin was chosen (the data group's first item is 0).
  void ChangeSkin();
  void EndGame() { endGame = true; }
  // The drawing ended: the dog falls as a body and watches the bees.
  void Active();
  void Win();
  // The nearest live bee of the level, the first of equally near ones.
  Transform* FindClosestBee() const;

  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const Collision2D& c) override;
  void OnTriggerEnter2D(Collider2D* other) override;

 private:
  void OnContact(GameObject* other, bool collision);
  void HitByBee();
  void TrapDestroy();
  void TrapNoDestroy();
  void SetState(dog::eTypeState s, const char* animation, bool loop);
  void ShowEyes(bool on);
  void PlaySound(const char* name);
  Seq DeathAnimation();
  Seq BeeDeath();
  Seq TrapDeath();
};

}  // namespace pt::dog

namespace pt {
template <> struct EnumNames<dog::eTypeState> {
  static constexpr std::pair<const char*, int> values[] = {{"Idle", 0},  {"Hurted", 1}, {"Death", 2},
                                                           {"Scared", 3}, {"Laugh", 4},  {"Win", 5}};
};
}  // namespace pt
