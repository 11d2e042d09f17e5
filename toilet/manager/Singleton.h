#pragma once
// The toilet game's managers are singletons of the shared kind (core/Singleton.h).
#include "core/Singleton.h"

namespace pt::toilet {

using pt::Singleton;
using pt::SingletonSlot;

}  // namespace pt::toilet
