// Killing the app in the middle of writing preferences loses nothing that a
// Set had already returned for.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/object/Log.h"
#include "engine/object/Trace.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TempDir.h"

namespace pt {
namespace {

constexpr int kKeys = 2000;

struct Ack {
  std::int32_t key;
  std::int32_t value;
};

// The child: writes the 2,000 keys over and over with new values, and after
// each Set returns tells the parent which value that key now holds.
[[noreturn]] void WriteUntilKilled(const std::string& dir, int round, int ackFd) {
  Log log;
  log.SetEcho(false);
  Trace trace;
  PlayerPrefs prefs(dir, log, trace);
  if (!prefs.persistent()) _exit(3);
  for (int pass = 0;; ++pass)
    for (int k = 0; k < kKeys; ++k) {
      Ack ack{k, round * 1'000'000 + pass * kKeys + k};
      if (!prefs.SetInt(PrefKey{"key" + std::to_string(k)}, ack.value)) _exit(4);
      if (write(ackFd, &ack, sizeof ack) != sizeof ack) _exit(5);
    }
}

void ReadAcks(int fd, std::map<int, int>& last, Ack& latest) {
  Ack ack;
  while (read(fd, &ack, sizeof ack) == sizeof ack) {
    last[ack.key] = ack.value;
    latest = ack;
  }
}

TEST(PrefsCrash, EveryReturnedSetSurvivesSigkill) {
  test::TempDir dir;
  std::mt19937 rng(20261224);
  std::uniform_int_distribution<int> killAfterMs(0, 40);
  std::map<int, int> expected;  // over all rounds: the last acknowledged value per key

  for (int round = 1; round <= 10; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteUntilKilled(dir.str(), round, fds[1]);
    }
    close(fds[1]);
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    // Keep draining acknowledgements while the child runs, so it never blocks
    // on a full pipe. The random moment is counted from its first committed
    // write, so a slow start (a loaded machine, sanitizers) still ends in a
    // kill in the middle of real work.
    std::map<int, int> acks;
    Ack latest{-1, 0};
    auto drain = [&](int waitMs) {
      pollfd p{fds[0], POLLIN, 0};
      poll(&p, 1, waitMs);
      ReadAcks(fds[0], acks, latest);
    };
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (acks.empty() && std::chrono::steady_clock::now() < giveUp) drain(5);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(killAfterMs(rng));
    while (std::chrono::steady_clock::now() < deadline) drain(1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with status " << WEXITSTATUS(status);
    fcntl(fds[0], F_SETFL, 0);
    ReadAcks(fds[0], acks, latest);
    close(fds[0]);
    ASSERT_FALSE(acks.empty()) << "the writer never got going";
    for (auto& [k, v] : acks) expected[k] = v;

    Log log;
    log.SetEcho(false);
    Trace trace;
    PlayerPrefs prefs(dir.str(), log, trace);
    ASSERT_TRUE(prefs.persistent());
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0) << "the database was damaged";
    // The kill may land after a Set committed but before its acknowledgement
    // went out: that one write, the next in the child's order, may be newer.
    const int inFlightKey = latest.key < 0 ? 0 : (latest.key + 1) % kKeys;
    const int inFlightValue = latest.key < 0 ? round * 1'000'000 : latest.value + 1;
    int lost = 0;
    for (auto& [k, v] : expected) {
      int got = prefs.GetInt(PrefKey{"key" + std::to_string(k)}, -1);
      if (got == v) continue;
      if (k == inFlightKey && got == inFlightValue) v = got;
      else ++lost;
    }
    EXPECT_EQ(lost, 0) << "of " << expected.size() << " acknowledged keys";
  }
}

}  // namespace
}  // namespace pt
