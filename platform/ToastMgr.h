#pragma once
// Short notices of the facade ("暂时没有广告！"): Show posts the text to the
// next frame, which shows the toast panel; it stays a moment and fades out.
// Runs on real time, since game time may be frozen behind a video.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace pt {

class App;
class GameObject;

class ToastMgr : public Component {
 public:
  static constexpr float kHoldSeconds = 1.5f;
  static constexpr float kFadeSeconds = 0.5f;

  Ref<GameObject> panel;   // the toast, hidden between notices
  std::string toastText;   // the text on show

  // The live ToastMgr; without one, logs "ToastMgr is nothing" and creates one.
  static ToastMgr& Instance(App& app);

  // `callback` (may be empty) runs once the toast has faded out.
  void Show(const std::string& text, std::function<void()> callback);

  void Awake() override;
  void Update() override;

  bool showing() const { return age_ >= 0; }
  // 1 while held, falling to 0 during the fade.
  float alpha() const;

 private:
  struct Posted {
    std::string text;
    std::function<void()> callback;
  };
  void Present(Posted p);
  void ApplyView();

  std::vector<Posted> posted_;
  float age_ = -1;
  std::function<void()> done_;
};

void RegisterToast(App& app);

}  // namespace pt
