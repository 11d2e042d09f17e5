#pragma once
// The dog game's scenes. Its code loads them by name: their build numbers
// belong to the app's scene table, where the toilet game's own scenes hold
// the first numbers.
namespace pt::dog {

inline constexpr const char* kLoadingScene2 = "Loading2";
inline constexpr const char* kGameplayScene = "Gameplay";
inline constexpr const char* kEditorScene = "Editor";
// Leaving for the toilet game always goes through its loading scene.
inline constexpr int kToiletLoadingScene = 0;
// The man game's first scene, where the toilet game's hub enters it too.
inline constexpr int kManGameScene = 5;
// Seconds between leaving the dog game and DestroyItem3, so the dog game's
// kept objects stay until the next scene is up.
inline constexpr float kDestroyItemDelay = 1.0f;

}  // namespace pt::dog
