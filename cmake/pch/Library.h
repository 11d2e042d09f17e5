// Precompiled once per build and included first in every file of every target
// (cmake/PuzzleTrio.cmake, PT_PCH): the standard library and the third-party
// headers that most files include. A header listed here must not depend on the
// target's own macros. Files still include what they use: PT_PCH=OFF builds
// without this header.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

// Only the targets that use SDL or Box2D have their include folders; the
// precompiled header itself is built with both.
#if __has_include(<SDL.h>)
#include <SDL.h>
#endif
#if __has_include(<box2d/box2d.h>)
#include <box2d/box2d.h>
#endif
