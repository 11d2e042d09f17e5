#pragma once
// The dog game's managers are singletons of the shared kind (core/Singleton.h):
// one per App, found or created by `T::Instance(app)`, kept across scene loads
// unless canDestroyOnLoad.
#include "core/Singleton.h"

namespace pt::dog {

template <class T, class Base = Component> using Singleton2 = pt::Singleton<T, Base>;

}  // namespace pt::dog
