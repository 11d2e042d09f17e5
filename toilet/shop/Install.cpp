#include "toilet/shop/Install.h"

#include "engine/content/Registry.h"
#include "engine/object/App.h"

namespace pt::toilet {

void InstallToiletShop(App& app) {
  [[maybe_unused]] ComponentRegistry& reg = app.GetService<ComponentRegistry>();
}

}  // namespace pt::toilet
