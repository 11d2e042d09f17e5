/*
 * Creates the sound manager from its template and gives the shared GameSound logic this game's
 * names, switches and template loader.
 */
#include "toilet/manager/SoundManager.h"

#include "toilet/manager/GameManager.h"
#include "toilet/profile/UserConfig.h"
#include "toilet/Events.h"

namespace pt::toilet {

void SoundManager::InitInstance(App& app, Transform* parent) {
  if (Find(app)) return;
  GameObject* go = GameManager::Instance(app).InstantiateTemplate(kTemplatePath);
  // Without the template no sound manager exists, so callers test Find's result before playing.
  if (!go) return;
  if (!go->GetComponent<SoundManager>()) {  // its Awake claimed the slot
    app.log().Error("template '{}' has no SoundManager", kTemplatePath);
    return;
  }
  go->transform()->SetParent(parent, false);
}

GameSoundNames SoundManager::Names() const { return {kHolderPath, events::ChangeMusic}; }
// Both switches are read from the profile on each call, so no copy here can go stale.
bool SoundManager::MusicSwitch() { return UserConfig::Instance(app()).Music(); }
bool SoundManager::SoundSwitch() { return UserConfig::Instance(app()).Sound(); }
GameObject* SoundManager::CreateFromPath(std::string_view path) { return GameManager::Instance(app()).InstantiateTemplate(path); }

}  // namespace pt::toilet
