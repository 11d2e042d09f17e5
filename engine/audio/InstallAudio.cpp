/*
 * Adds the Audio service with a suitable backend, makes AudioSource usable from templates, and
 * registers the recipe checker. The component registry and the content checkers are used straight
 * away, so both must be in the App before InstallAudio runs.
 */
#include "engine/audio/InstallAudio.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/Recipe.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Registry.h"
#include "engine/object/App.h"

namespace pt {

namespace {

std::unique_ptr<AudioBackend> ChooseBackend(App& app) {
  // Tested first, so a headless run neither opens a device nor logs a line, whatever the mute
  // setting says.
  if (app.headless()) return std::make_unique<SilentBackend>();
  if (app.config().mute) {
    app.log().Info("audio: muted (--mute); the game runs silently");
    return std::make_unique<SilentBackend>();
  }
  std::string error;
  if (auto mixer = OpenMixerBackend(error)) return mixer;
  app.log().Info("audio: no sound device ({}); the game runs silently", error);
  return std::make_unique<SilentBackend>();
}

}  // namespace

void InstallAudio(App& app) {
  app.AddService<Audio>(app, ChooseBackend(app));
  // These strings are the names templates use. "clip" binds to the clipPath field, so setting it
  // stores a path and the load waits until the clip is needed.
  app.GetService<ComponentRegistry>()
      .Register<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clipPath)
      .Field("loop", &AudioSource::loop)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
  AddRecipeFolder(app, "Audio/");
}

void AddRecipeFolder(App& app, std::string folder) {
  app.GetService<ContentCheckers>().Add(
      std::move(folder), ".json",
      [](App&, const std::string& file, const std::string&, std::vector<ContentError>& errors) {
        // The recipe is parsed only to collect its errors and then dropped; no sound is rendered
        // during a check.
        synth::Recipe recipe;
        synth::LoadRecipeFile(file, recipe, errors);
      });
}

}  // namespace pt
