#pragma once
// The content module's entry points: installing it into an App, and creating
// objects from templates or live objects.
#include <string_view>

#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/object/App.h"

namespace pt {

// Adds Resources, the ComponentRegistry and the ContentCheckers to the App, lets scenes be built
// from templates and animation events call registered methods.
void InstallContent(App& app);

// From a template by resource path ("Levels/DrawToPee/Level1"); null (and a
// log line) when it is missing.
GameObject* Instantiate(App& app, std::string_view templatePath, Transform* parent = nullptr);
GameObject* Instantiate(App& app, std::string_view templatePath, Vec3 position, float rotationZ, Transform* parent = nullptr);
// A copy of a live object and its children with their registered fields;
// references inside the copied tree point to the copies.
GameObject* Instantiate(App& app, const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(App& app, const GameObject* original, Vec3 position, float rotationZ, Transform* parent = nullptr);

}  // namespace pt
