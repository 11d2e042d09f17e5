#pragma once
// An exclusive lock on a data folder, so two processes never write the same
// player data. It is an advisory flock() on "puzzletrio.lock" inside the folder:
// the kernel drops it when the holder exits, however it exits, so a crash never
// leaves a stale lock behind.
#include <string>

namespace pt {

class DataFolderLock {
 public:
  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  enum class Result { Taken, Busy, Failed };
  // Takes the lock of `folder`. Busy: another process holds it; Failed: the
  // lock file cannot be made. Both come with a reason that names the folder
  // (and, when busy, the holder's process id if it is known).
  Result Acquire(const std::string& folder, std::string& error);
  void Release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace pt
