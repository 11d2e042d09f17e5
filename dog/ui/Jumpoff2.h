#pragma once
// The jump offer of a locked chapter ahead of the player's best level (see ChapterOffer2).
#include "dog/ui/ChapterOffer2.h"

namespace pt::dog {

class Jumpoff2 : public ChapterOffer2 {};

}  // namespace pt::dog
