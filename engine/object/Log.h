#pragma once
// Log lines with levels and a global on/off switch (the loading scene switches
// logging off, as the game does on phones). Lines go to stderr, to the log file
// in the data folder and into the trace.
#include <cstdio>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace pt {

class Trace;

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
 public:
  Log() = default;
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void SetTrace(Trace* trace) { trace_ = trace; }
  bool OpenFile(const std::string& path);
  // The global switch: when off nothing is written anywhere but errors.
  void SetEnabled(bool on) { enabled_ = on || keepOn_; }
  // Runs that must see every line (--log, the demo) keep the log on whatever
  // the game switches.
  void KeepOn(bool on) {
    keepOn_ = on;
    if (on) enabled_ = true;
  }
  bool enabled() const { return enabled_; }
  void SetMinimumLevel(LogLevel l) { minimum_ = l; }
  void SetEcho(bool toStderr) { echo_ = toStderr; }
  int count(LogLevel l) const { return counts_[static_cast<int>(l)]; }

  void Write(LogLevel level, std::string_view text);
  template <class... A> void Debug(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...)); }
  template <class... A> void Info(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...)); }
  template <class... A> void Warn(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...)); }
  template <class... A> void Error(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...)); }

 private:
  Trace* trace_ = nullptr;
  std::FILE* file_ = nullptr;
  bool enabled_ = true;
  bool keepOn_ = false;
  bool echo_ = true;
  LogLevel minimum_ = LogLevel::Info;
  int counts_[4] = {0, 0, 0, 0};
};

}  // namespace pt
