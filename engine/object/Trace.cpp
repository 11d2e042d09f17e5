/*
 * Turns each traced event into one JSON object and passes it to the sink, the file or both. With
 * neither set, Write returns before building anything. Frame and time come from the SetClock
 * callbacks and read 0 without them.
 */
#include "engine/object/Trace.h"

#include <cmath>

namespace pt {

Trace::~Trace() { Close(); }

bool Trace::Open(const std::string& path, std::string* error) {
  Close();
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    if (error) *error = "cannot write trace file '" + path + "'";
    return false;
  }
  return true;
}

void Trace::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

void Trace::SetClock(std::function<std::int64_t()> frame, std::function<double()> time) {
  frame_ = std::move(frame);
  time_ = std::move(time);
}

void Trace::Write(std::string_view kind, const nlohmann::json& fields) {
  if (!enabled()) return;
  nlohmann::json line = nlohmann::json::object();
  line["frame"] = frame_ ? frame_() : 0;
  line["time"] = time_ ? std::round(time_() * 10000.0) / 10000.0 : 0.0;
  line["kind"] = kind;
  // These go in after the three standard keys, so a field named "time" replaces the clock's value.
  if (fields.is_object())
    for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
  if (sink_) sink_(line);
  if (file_) {
    // The replace handler substitutes invalid UTF-8; the default one would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text.push_back('\n');
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fflush(file_);
  }
}

}  // namespace pt
