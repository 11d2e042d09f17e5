#pragma once
// The fixture of the tests that play a game in a real window with the X
// server's own mouse (xdotool). One class for every such test program: its
// tests share the suite name WindowTest, and GoogleTest wants one fixture per
// suite. Without a display or xdotool the tests are skipped.
//
// An X server has one mouse: two of these tests run at once on the same
// display (ctest -j under one xvfb-run) would move each other's pointer. Each
// test holds a lock on a file named after the display while it runs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pt::test {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    if (std::system("xdotool version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool (scripts/setup installs it)";
    std::string name = display;
    for (char& c : name)
      if (c == '/' || c == ':') c = '_';
    std::string path = (std::filesystem::temp_directory_path() / ("pt-window-mouse" + name + ".lock")).string();
    lock_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(lock_, 0) << "the mouse lock " << path;
    ASSERT_EQ(::flock(lock_, LOCK_EX), 0) << "the mouse lock " << path;
  }
  void TearDown() override {
    if (lock_ >= 0) ::close(lock_);  // closing releases the lock
  }

 private:
  int lock_ = -1;
};

}  // namespace pt::test
