#pragma once
// An authoring aid: a strip of frames of one skeleton animation drawn side by
// side into a PNG, so the art and the motion can be checked by eye.
#include <string>

namespace pt {

class App;

struct SkeletonPreviewOptions {
  std::string skeleton;   // resource path, e.g. "Skeletons/Test/Hero"
  std::string animation;  // "" = the first animation (or the setup pose)
  std::string skin;       // "" = the default skin
  std::string outPath;    // the PNG to write
  int frames = 8;         // frames in the strip, spread over one pass
  int cellSize = 256;     // pixels per frame (square)
};

// Needs an App with InstallRender and InstallAnim (a headless one will do).
// Returns 0, or 2 with one error line logged for a bad name or an unwritable file.
int PreviewSkeleton(App& app, const SkeletonPreviewOptions& options);
int PreviewSkeleton(App& app, const std::string& name, const std::string& anim, const std::string& skin,
                    const std::string& outPath);

}  // namespace pt
