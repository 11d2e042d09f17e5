#pragma once
// One day's card of the dog game's daily bonus: the shared day card
// (core/ui/DayCard.h) under the dog game's name in data.
#include "core/ui/DayCard.h"

namespace pt::dog {

class DayUI2 : public DayCard {};

}  // namespace pt::dog
