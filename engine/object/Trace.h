#pragma once
// The trace of a run: one JSON object per line (frame, time, kind and data),
// written and flushed as it happens so a crash still leaves what came before.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pt {

class Trace {
 public:
  Trace() = default;
  ~Trace();
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

  // Opens (truncates) the trace file. Returns false with a reason on failure.
  bool Open(const std::string& path, std::string* error);
  void Close();
  bool enabled() const { return file_ != nullptr || sink_ != nullptr; }

  // Where frame and time come from; the App sets it.
  void SetClock(std::function<std::int64_t()> frame, std::function<double()> time);
  // Tests may capture lines in memory instead of (or besides) a file.
  void SetSink(std::function<void(const nlohmann::json&)> sink) { sink_ = std::move(sink); }

  // Writes {"frame":..,"time":..,"kind":kind, ...fields}.
  void Write(std::string_view kind, const nlohmann::json& fields = nlohmann::json::object());

 private:
  std::FILE* file_ = nullptr;
  std::function<std::int64_t()> frame_;
  std::function<double()> time_;
  std::function<void(const nlohmann::json&)> sink_;
};

}  // namespace pt
