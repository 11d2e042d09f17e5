#pragma once
// PlayerPrefs: the key-value preference store of the player's data folder.
//
// Values are integers, floats or strings; a key holds one type at a time, and
// reading it as another type gives the caller's default. Reads come from an
// in-memory cache; every Set is committed to SQLite (WAL mode) before it
// returns, so it survives a crash of the app. Save also checkpoints the WAL into
// the database with a full sync. A database that cannot be read is moved aside
// (prefs.sqlite.corrupt-<timestamp>), logged, and the store starts empty.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/object/Names.h"
#include "engine/object/Service.h"
#include "engine/prefs/DataFolderLock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pt {

class Log;
class Trace;

// A key spelt in a game's table of keys (toilet/profile/PrefKeys.h), so a
// misspelt key does not compile; a family of keys "prefix" + number is made by
// a PrefKeyPrefix, and a key made at run time is passed as PrefKey{text}.
using PrefKey = NameConstant<kPrefKeyNames>;
using PrefKeyPrefix = NamePrefix<kPrefKeyNames>;

class PlayerPrefs : public Service {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";

  // Opens prefs.sqlite in `dataDir` after taking the folder's lock. With an
  // empty `dataDir`, or when the folder is locked by another process or cannot
  // hold a database, the store lives in memory only (see persistent()).
  PlayerPrefs(std::string dataDir, Log& log, Trace& trace);
  ~PlayerPrefs() override;
  PlayerPrefs(const PlayerPrefs&) = delete;
  PlayerPrefs& operator=(const PlayerPrefs&) = delete;

  int GetInt(PrefKey key, int defaultValue = 0) const;
  float GetFloat(PrefKey key, float defaultValue = 0) const;
  std::string GetString(PrefKey key, std::string_view defaultValue = {}) const;
  bool HasKey(PrefKey key) const;

  // Each returns true once the value is committed to the database (always
  // true for a memory-only store). A failed write keeps the new value in the
  // cache for this run and logs the reason.
  bool SetInt(PrefKey key, int value);
  bool SetFloat(PrefKey key, float value);
  bool SetString(PrefKey key, std::string_view value);
  bool DeleteKey(PrefKey key);
  bool DeleteAll();
  // Moves committed writes from the WAL into the database file and syncs it.
  bool Save();

  bool persistent() const { return db_ != nullptr; }
  // Why the data folder could not be taken ("" when it was, or none was given).
  const std::string& lockError() const { return lockError_; }
  const std::string& databasePath() const { return dbPath_; }
  std::size_t size() const { return cache_.size(); }

 private:
  using Value = std::variant<int, float, std::string>;
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Cache = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

  void Open();
  bool TryOpen(std::string& error);
  void MoveAside(const std::string& reason);
  void CloseDatabase();
  bool Store(std::string_view key, const Value& value);
  bool Step(sqlite3_stmt* stmt, std::string_view what);
  template <class T> const T* Find(std::string_view key) const;

  std::string dataDir_;
  std::string dbPath_;
  Log& log_;
  Trace& trace_;
  DataFolderLock lock_;
  std::string lockError_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  Cache cache_;
  int failedWrites_ = 0;
};

}  // namespace pt
