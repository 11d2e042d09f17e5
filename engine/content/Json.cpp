/*
 * Reads JSON and raw files under size limits, writes files by way of a temporary one, and builds
 * JSON paths for error messages. ReadJsonFile chains ReadFileBytes and ParseJson, passing the same
 * byte limit to both. Failures come back as false plus a reason in the error string.
 */
#include "engine/content/Json.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

namespace pt {

bool ParseJson(std::string_view text, json& out, std::string& error, JsonLimits limits) {
  if (text.size() > limits.maxBytes) {
    error = fmt::format("larger than {} bytes", limits.maxBytes);
    return false;
  }
  // nlohmann recurses per nesting level: refuse deep input before parsing so
  // a hostile file cannot exhaust the stack.
  int depth = 0;
  // Brackets inside strings do not nest, so the scan follows quotes and backslash escapes:
  // "[\"[[\"]" counts as one level.
  bool inString = false, escape = false;
  for (char ch : text) {
    if (inString) {
      if (escape) escape = false;
      else if (ch == '\\') escape = true;
      else if (ch == '"') inString = false;
      continue;
    }
    if (ch == '"') inString = true;
    else if (ch == '{' || ch == '[') {
      // With the default limit of 64, the 65th open bracket is refused.
      if (++depth > limits.maxDepth) {
        error = fmt::format("nested deeper than {} levels", limits.maxDepth);
        return false;
      }
    } else if (ch == '}' || ch == ']') --depth;
  }
  try {
    out = json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    std::string what = e.what();
    // The library puts its exception id in front of the message; cutting at "parse error" keeps
    // the part with the position.
    auto pos = what.find("parse error");
    error = "invalid JSON: " + (pos == std::string::npos ? what : what.substr(pos));
    return false;
  }
  return true;
}

bool ReadFileBytes(const std::string& path, std::string& out, std::string& error, std::size_t maxBytes) {
  std::error_code ec;
  // Opening a directory as a stream can succeed on some platforms, so it is ruled out first.
  if (std::filesystem::is_directory(path, ec)) {
    error = "is a directory";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return false;
  }
  in.seekg(0, std::ios::end);
  auto size = in.tellg();
  // tellg returns -1 on failure, which must be caught before the cast below turns it into a huge
  // size.
  if (size < 0) {
    error = "cannot be read";
    return false;
  }
  if (static_cast<std::size_t>(size) > maxBytes) {
    error = fmt::format("larger than {} bytes", maxBytes);
    return false;
  }
  in.seekg(0);
  out.resize(static_cast<std::size_t>(size));
  // An empty file skips the read and succeeds with an empty string.
  if (size > 0 && !in.read(out.data(), size)) {
    error = "cannot be read";
    return false;
  }
  return true;
}

bool ReadJsonFile(const std::string& path, json& out, std::string& error, JsonLimits limits) {
  std::string text;
  if (!ReadFileBytes(path, text, error, limits.maxBytes)) return false;
  return ParseJson(text, out, error, limits);
}

bool WriteFileAtomic(const std::string& path, std::string_view data, std::string& error) {
  // The temporary file sits beside the target because rename cannot cross file systems; the
  // process id keeps two processes from sharing one name.
  std::string tmp = path + ".tmp." + std::to_string(::getpid());
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    error = "cannot create '" + tmp + "'";
    return false;
  }
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  // The call stands before "&& ok" so that it runs even after an earlier failure; otherwise fclose
  // could be skipped and the handle leak.
  ok = (std::fflush(f) == 0) && ok;
  // The data must reach the disk before the rename, or a crash could leave the new name on
  // incomplete contents.
  ok = (::fsync(::fileno(f)) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (!ok) {
    std::remove(tmp.c_str());
    error = "cannot write '" + tmp + "'";
    return false;
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    error = "cannot rename '" + tmp + "' to '" + path + "'";
    return false;
  }
  return true;
}

// A step "a/b~c" is appended as "a~1b~0c", so its slash is not read as a separator.
std::string JsonPathJoin(const std::string& base, std::string_view step) {
  std::string s(step);
  // RFC 6901 escaping keeps paths unambiguous.
  std::string esc;
  for (char c : s) {
    if (c == '~') esc += "~0";
    else if (c == '/') esc += "~1";
    else esc += c;
  }
  return base + "/" + esc;
}

std::string JsonPathJoin(const std::string& base, std::size_t index) {
  return base + "/" + std::to_string(index);
}

}  // namespace pt
