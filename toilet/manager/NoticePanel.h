#pragma once
// The toilet game's notice panel (core/ui/NoticePopup.h): a message with a
// retry or close button, opened with the shared popup motion.
#include "core/ui/NoticePopup.h"
#include "core/ui/UIPanel.h"

namespace pt::toilet {

class NoticePanel : public NoticePopup<UIPanel> {};

}  // namespace pt::toilet
