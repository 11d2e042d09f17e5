#pragma once
// The render module: window, renderer, cameras, sprites, lines, world text,
// particles, screenshots. InstallRender needs InstallContent first and adds
// the Input service's world-to-screen conversion for the main camera.
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"

namespace pt {

class App;

// Headless apps get an offscreen renderer of the configured size; others open
// the window (falling back to offscreen, with an error logged, when no
// display can be opened). Registers the component types and the checker of
// .svg and .png files.
void InstallRender(App& app);

// Checks one picture file (SVG or PNG); returns "" when it is readable.
std::string CheckPictureFile(const std::string& file);
// Checks a sprite's nine-slice border file ("<sprite>.slice").
void CheckSliceFile(App& app, const std::string& file, const std::string& resourcePath,
                    std::vector<ContentError>& errors);

}  // namespace pt
