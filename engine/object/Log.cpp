/*
 * Filters each log line by switch and level, then sends it to whichever of stderr, file and trace
 * are set.
 */
#include "engine/object/Log.h"

#include "engine/object/Trace.h"

namespace pt {

namespace {
const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}
}  // namespace

Log::~Log() {
  if (file_) std::fclose(file_);
}

bool Log::OpenFile(const std::string& path) {
  if (file_) std::fclose(file_);
  // Opened for appending, so earlier lines stay. On failure file_ is null and Write skips the
  // file.
  file_ = std::fopen(path.c_str(), "a");
  return file_ != nullptr;
}

void Log::Write(LogLevel level, std::string_view text) {
  // Errors are always kept: switching logging off silences chatter, not faults.
  if ((!enabled_ && level != LogLevel::Error) || level < minimum_) return;
  // Filtered lines are not counted, so count() reports only what got through.
  ++counts_[static_cast<int>(level)];
  if (echo_) fmt::print(stderr, "[{}] {}\n", LevelName(level), text);
  if (file_) {
    fmt::print(file_, "[{}] {}\n", LevelName(level), text);
    // Flushed per line so that the last lines survive a crash.
    std::fflush(file_);
  }
  if (trace_) trace_->Write("log", {{"level", LevelName(level)}, {"text", text}});
}

}  // namespace pt
