#pragma once
// The unlock offer of a locked chapter the player has reached (see ChapterOffer2).
#include "dog/ui/ChapterOffer2.h"

namespace pt::dog {

class UnlockLevel2 : public ChapterOffer2 {};

}  // namespace pt::dog
