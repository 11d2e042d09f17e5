#pragma once
// A stand-in for the level controller while the drawing and the bees are not
// in: the player picks how much ink the line takes (three buttons, one per
// star count) or loses at once. It then runs the level's end as a real level
// would: the HUD's ink bar and countdown, "EndGame" when the dogs lasted, the
// win sequence with the score of that ink, the add-more-stars offer or the
// win menu, and the lose menu after a loss.
#include <array>

#include "core/seq/TimedSequenceHelper.h"
#include "dog/manager/LevelBase2.h"
#include "engine/seq/Sequence.h"

namespace pt::dog {

class StandInLevel2 : public LevelBase2 {
 public:
  // The ink of the three star thresholds (the first is the longest stretch).
  std::array<float, 3> targetLevels{40, 30, 30};
  float curLengthLine = 0;
  float maxLengthLine = 0;
  Ref<GameObject> playButtons, hintObj;
  // Seconds between the last sting and the lose menu (the dog's fall).
  float loseMenuDelay = 1.0f;

  void Start() override;
  void OnDestroy() override;
  void ActiveHint(bool active) override;

  // The ink a line of n stars takes: well within its threshold.
  float InkForStars(int n) const;
  // Ends the drawing with a line of that many stars' ink.
  void DrawThreeStars() { EndDraw(InkForStars(3)); }
  void DrawTwoStars() { EndDraw(InkForStars(2)); }
  void DrawOneStar() { EndDraw(InkForStars(1)); }
  void EndDraw(float ink);
  // A dog stung: the level is lost.
  void Lose();
  int CalculateScore() const override;

 private:
  void OnEndGame();
  bool drawn_ = false, listening_ = false;
};

}  // namespace pt::dog
