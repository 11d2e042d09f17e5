#pragma once
// What the result panels share about going on from a finished level: the
// level caption, the chapter rule of Next and Skip (a locked chapter sends the
// player to the chapter list with its unlock offer), building the level with
// the HUD over it, and leaving for the other two games.
#include <string>

#include "dog/profile/UserConfig2.h"
#include "engine/object/App.h"

namespace pt::dog {

class LevelBase2;
class UIMenu2;

// The notice when Play, Next or Skip would go past the last level.
inline constexpr const char* kMoreLevelsNotice = "我们正在更新更多关卡，请稍候";

// "第" + n + "关".
std::string LevelCaption(int level);

// The win sequence of every level, on "EndGame" true: no win when a dog is
// already dead; else "Laugh" and the HUD's win badge, 1.5 s later the score
// (RecordWin with the level's CalculateScore; a custom level has three stars
// and stores nothing), then the win menu for three stars or, with "Win", the
// offer of more stars. The score and the menu go into the trace ("dog.score",
// "dog.menu").
inline constexpr float kWinScoreDelay = 1.5f;
void StartWinSequence(App& app, LevelBase2& level);

// Builds level CurLevel (or the custom level) and shows the HUD over it.
void StartLevelWithHud(App& app);

// Goes where `answer` says after Next or a paid Skip, behind the fade for a
// level and for the chapter list; `menu` is hidden on the way. Past the last
// level the notice is shown and the menu stays.
void GoOnFromResult(App& app, const GoOnAnswer& answer, UIMenu2* menu);

// The not-enough-stars step: the result panel closes, the level is recycled,
// the chapter list opens with the unlock offer for `chapter` on top.
void NotEnoughStars(App& app, int chapter, UIMenu2* menu);

// The two game buttons of the result panels: DestroyItem3 a second later and
// the other game's first scene at once.
void LeaveForToiletGame(App& app);
void LeaveForManGame(App& app);

}  // namespace pt::dog
