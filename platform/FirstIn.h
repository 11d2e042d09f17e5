#pragma once
// The platform start-up hook, one per app: installs the login and
// initialisation callbacks on the bridge and marks the login as shown.
#include "engine/object/Component.h"

namespace pt {

class FirstIn : public Component {
 public:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace pt
