#pragma once
// The dog game's notice popup (core/ui/NoticePopup.h): one message ("金币不足",
// "马上就来"...) on a board that pops in over a darkened backdrop; its button
// closes it.
#include "core/ui/NoticePopup.h"
#include "dog/ui/UIMenu2.h"

namespace pt::dog {

class NoticePanel2 : public NoticePopup<UIMenu2> {};

}  // namespace pt::dog
