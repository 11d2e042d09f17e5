// The project's own most included headers, added to the precompiled headers
// when PT_PCH_PROJECT is on (CI): engine/object/App.h alone is read by about
// half the files. A change to any header reached from here rebuilds every
// file of the build, so developers' builds leave it off.
#pragma once

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
