#pragma once
// The fixture of the tests that play a game in a real window with the X
// server's own mouse (xdotool). One class for every such test program: its
// tests share the suite name WindowTest, and GoogleTest wants one fixture per
// suite. Without a display or xdotool the tests are skipped.
#include <gtest/gtest.h>

#include <cstdlib>

namespace pt::test {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    if (std::system("xdotool version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool (scripts/setup installs it)";
  }
};

}  // namespace pt::test
