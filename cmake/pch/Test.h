// The precompiled header of the test programs: the library one and GoogleTest.
#pragma once

#include "Library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
