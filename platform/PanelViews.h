#pragma once
// How the platform's panels look: built in code with the interface toolkit in
// the app's flat style (bold dark outline, bright colours, large text).
#include <functional>
#include <string>

#include "engine/object/Math.h"

namespace pt {

class App;
class Component;
class GameObject;
class ToastMgr;
class UiCanvas_Icon;
class UiCanvas_RewardVideo;

// The reference canvas is 1080 x 1920; these are the centres of the video
// panel's buttons in its units (from the bottom left), for input scripts.
inline constexpr Vec2 kWatchToEndButton{540, 760};
inline constexpr Vec2 kCloseEarlyButton{540, 520};
inline constexpr Vec2 kIntersCloseButton{960, 1800};

// The persistent canvas "PhoneScreen" with the six placeholder panels, hidden.
GameObject* BuildPhoneScreen(App& app);
// The toast canvas and panel for `toast`, hidden.
void BuildToastView(ToastMgr& toast);
void ApplyToastView(ToastMgr& toast, float alpha);

void PlaceIcon(UiCanvas_Icon& icon, Vec2 factors);
void SetCountdown(UiCanvas_RewardVideo& video, float secondsLeft);
// Wires the Button on the component's object (if any) to `onClick`.
void BindClick(Component& c, std::function<void()> onClick);
// Wires the Toggle on the component's object (if any) to `onChange`.
void BindToggle(Component& c, std::function<void(bool)> onChange);

}  // namespace pt
