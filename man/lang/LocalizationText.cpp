/*
 * Ties labels and pictures to the current language. Awake registers a listener and refreshes once,
 * each language change calls Refresh again, and OnDestroy takes the listener out by its id.
 */
#include "man/lang/LocalizationText.h"

#include "engine/ui/Graphic.h"

namespace pt::man {

namespace {
// Both kinds register the same way: Refresh now and on every change; a
// destroyed one leaves no listener behind.
template <class C> void Listen(C& c, int& listener) {
  auto& lm = LocalizationManager::Instance(c.app());
  Ref<C> self(&c);
  // The callback holds a Ref and not a bare pointer, so it does nothing once the component is
  // gone.
  listener = lm.AddLanguageListener([self] {
    if (self) self->Refresh();
  });
  c.Refresh();
}
}  // namespace

void LocalizationText::Awake() { Listen(*this, listener_); }
void LocalizationText::OnDestroy() { LocalizationManager::Instance(app()).RemoveLanguageListener(listener_); }
void LocalizationText::Refresh() {
  if (auto* label = gameObject()->GetComponent<ui::Label>())
    label->SetText(LocalizationManager::Instance(app()).getLocalizeString(key.name));
}

void LocalizationImage::Awake() { Listen(*this, listener_); }
void LocalizationImage::OnDestroy() { LocalizationManager::Instance(app()).RemoveLanguageListener(listener_); }
void LocalizationImage::Refresh() {
  auto* image = gameObject()->GetComponent<ui::Image>();
  if (!image) return;
  std::string path = LocalizationManager::Instance(app()).getLocalizeSprite(key.name);
  // With no picture in either language the image keeps the sprite it has.
  if (path.empty()) return;
  image->SetSprite(path);
  // Runs after SetSprite because the size comes from the new picture.
  image->SetNativeSize();
}

}  // namespace pt::man
