#pragma once
// The man game's scenes. The hub enters the man game by build index 5, its
// entry (loading) scene; everything after it is loaded by name through
// SceneAnimCoverManager. A level's scene is its section's name + "_" + its
// scene number ("Beach_2").
namespace pt::man {

inline constexpr int kEntryScene = 5;
inline constexpr const char* kEntrySceneName = "ManLoading";
inline constexpr const char* kHomeScene = "Home";
inline constexpr const char* kSectionScene = "Section";
inline constexpr const char* kLevelScene = "Level";
// Leaving the man game: the toilet game's loading scene, the dog game's first scene.
inline constexpr int kToiletLoadingScene = 0;
inline constexpr int kDogGameScene = 197;
// From the home screen the kept objects go 1.5 s after the next game's scene.
inline constexpr float kDestroyItemDelay = 1.5f;

}  // namespace pt::man
