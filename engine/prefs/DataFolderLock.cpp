/*
 * Takes an advisory flock on one file in the data folder and keeps its descriptor in fd_ for as
 * long as the lock is held. Acquire first drops a lock held earlier, then either stores the new
 * descriptor or closes it and reports why. The destructor calls Release, which does nothing when
 * fd_ is negative.
 */
#include "engine/prefs/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pt {

DataFolderLock::~DataFolderLock() { Release(); }

namespace {

std::string ReadHolderPid(int fd) {
  char buf[32] = {};
  ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
  std::string pid;
  // Stops at the first non-digit, so "412\n" gives "412" and an empty file gives an empty pid.
  for (ssize_t i = 0; i < n && buf[i] >= '0' && buf[i] <= '9'; ++i) pid.push_back(buf[i]);
  return pid;
}

}  // namespace

DataFolderLock::Result DataFolderLock::Acquire(const std::string& folder, std::string& error) {
  Release();
  std::string path = (std::filesystem::path(folder) / "puzzletrio.lock").string();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot open the lock file '" + path + "': " + std::strerror(errno);
    return Result::Failed;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved at once, because pread and close below may change errno.
    int err = errno;
    std::string pid = err == EWOULDBLOCK ? ReadHolderPid(fd) : "";
    ::close(fd);
    if (err != EWOULDBLOCK) {
      error = "cannot lock '" + path + "': " + std::strerror(err);
      return Result::Failed;
    }
    error = "the data folder '" + folder + "' is in use by another puzzletrio" +
            (pid.empty() ? std::string() : " (process " + pid + ")");
    return Result::Busy;
  }
  // The pid is only for the message a second process prints.
  std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] ssize_t w = ::pwrite(fd, pid.data(), pid.size(), 0);
  }
  fd_ = fd;
  return Result::Taken;
}

void DataFolderLock::Release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace pt
