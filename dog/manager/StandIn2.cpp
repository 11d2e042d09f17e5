#include "dog/manager/StandIn2.h"

#include "dog/Events.h"
#include "dog/manager/GameManager2.h"
#include "dog/manager/Scenes2.h"
#include "dog/manager/SoundManager2.h"
#include "dog/profile/UserConfig2.h"

namespace pt::dog {

void StandInLevel2::Start() {
  LevelBase2::Start();
  app().GetService<GameEventBus>().StartListening(events::EndGame, this, &StandInLevel2::OnEndGame);
  if (levelTxt) levelTxt->SetText("第" + std::to_string(UserConfig2::Instance(app()).CurLevel()) + "关");
  for (auto* o : {winObj.get(), loseObj.get(), endButtons.get()})
    if (o) o->SetActive(false);
  if (playButtons) playButtons->SetActive(true);
  GameManager2::Instance(app()).canControlUI = true;
}

void StandInLevel2::Win() {
  if (!isEnd) app().GetService<GameEventBus>().EmitWithData(events::EndGame, true);
}

void StandInLevel2::Lose() {
  if (!isEnd) app().GetService<GameEventBus>().EmitWithData(events::EndGame, false);
}

void StandInLevel2::OnEndGame() {
  if (isEnd) return;
  isEnd = true;
  bool won = app().GetService<GameEventBus>().GetDataBool(events::EndGame);
  GameManager2::Instance(app()).canControlUI = false;
  if (auto* sound = SoundManager2::Find(app())) sound->PlaySound(won ? "Laugh" : "Lose");
  if (winObj) winObj->SetActive(won);
  if (loseObj) loseObj->SetActive(!won);
  if (playButtons) playButtons->SetActive(false);
  if (endButtons) endButtons->SetActive(true);
}

void StandInLevel2::Replay() { GameManager2::Instance(app()).ReplayLevel(); }

void StandInLevel2::Leave() { GameManager2::Instance(app()).BackToHub(); }

void StandInStart2::Start() {
  auto& gm = GameManager2::Instance(app());
  if (auto* sound = SoundManager2::Find(app()))
    sound->PlayBGMusic(SoundManager2::kMusics[app().random().Range(0, 2)], true, true);
  gm.LoadLevel();
}

void StandInEditor2::Leave() {
  UserConfig2::Instance(app()).isEditting = false;
  GameManager2::Instance(app()).LoadScene(kGameplayScene);
}

}  // namespace pt::dog
