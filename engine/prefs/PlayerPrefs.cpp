/*
 * Keeps typed preferences in a map and mirrors changes into one SQLite table. The constructor
 * locks the folder, opens and checks the database and loads its rows into cache_. After that,
 * reads touch only cache_, while writes change cache_, add a trace line and then run a prepared
 * statement. The statements exist only while db_ is set; with a null db_ the same calls work in
 * memory alone. When opening fails, the file is renamed and the open is tried once more.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>

#include <sqlite3.h>

#include "engine/object/Log.h"
#include "engine/object/Trace.h"

namespace pt {

namespace fs = std::filesystem;

namespace {

// The stored type of each row; reading a key checks it against the caller's type.
enum StoredType { kInt = 1, kFloat = 2, kString = 3 };

const char* TypeName(int t) { return t == kInt ? "int" : t == kFloat ? "float" : "string"; }

// Runs one statement and, when asked, returns the first column of its first row.
bool Exec(sqlite3* db, const char* sql, std::string* firstColumn, std::string& error) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db);
    return false;
  }
  int rc;
  bool first = true;
  // Steps to the end although only the first row is kept, because success is known only once
  // SQLITE_DONE arrives.
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (first && firstColumn) {
      auto* text = sqlite3_column_text(stmt, 0);
      *firstColumn = text ? reinterpret_cast<const char*>(text) : "";
    }
    first = false;
  }
  if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE;
}

std::string UtcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

}  // namespace

PlayerPrefs::PlayerPrefs(std::string dataDir, Log& log, Trace& trace)
    : dataDir_(std::move(dataDir)), log_(log), trace_(trace) {
  Open();
}

// The database closes in the destructor's body, before the member lock_ is destroyed, so the
// folder stays locked until SQLite is done with it.
PlayerPrefs::~PlayerPrefs() { CloseDatabase(); }

void PlayerPrefs::Open() {
  if (dataDir_.empty()) return;
  std::string error;
  // Busy and Failed both leave before dbPath_ is set, so db_ stays null and the store runs in
  // memory; Busy also keeps its reason in lockError_.
  switch (lock_.Acquire(dataDir_, error)) {
    case DataFolderLock::Result::Taken: break;
    case DataFolderLock::Result::Busy:
      lockError_ = error;
      log_.Error("prefs: {}", error);
      return;
    case DataFolderLock::Result::Failed:
      log_.Error("prefs: {}; preferences are kept in memory for this run", error);
      return;
  }
  dbPath_ = (fs::path(dataDir_) / kFileName).string();
  if (TryOpen(error)) return;
  MoveAside(error);
  if (TryOpen(error)) return;
  log_.Error("prefs: cannot open '{}' ({}); preferences are kept in memory for this run", dbPath_, error);
}

bool PlayerPrefs::TryOpen(std::string& error) {
  cache_.clear();
  std::error_code ec;
  // symlink_status does not follow links, so a symbolic link is refused just like a folder; a
  // missing file passes and SQLite creates it.
  auto status = fs::symlink_status(dbPath_, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    error = "not a regular file";
    return false;
  }
  if (sqlite3_open_v2(dbPath_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    // A failed open usually still yields a handle, which carries the message and has to be closed.
    error = db_ ? sqlite3_errmsg(db_) : "out of memory";
    CloseDatabase();
    return false;
  }
  // NORMAL in WAL mode: a commit is in the OS before Set returns, so it
  // survives the app being killed; only a power cut can lose the last writes
  // since the previous Save.
  std::string mode;
  bool ok = Exec(db_, "PRAGMA journal_mode=WAL", &mode, error) &&
            (mode == "wal" || (error = "cannot switch to WAL mode (" + mode + ")", false)) &&
            Exec(db_, "PRAGMA synchronous=NORMAL", nullptr, error) &&
            Exec(db_,
                 "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
                 " WITHOUT ROWID",
                 nullptr, error);
  std::string check;
  ok = ok && Exec(db_, "PRAGMA quick_check", &check, error) &&
       (check == "ok" || (error = "integrity check: " + check, false));
  sqlite3_stmt* select = nullptr;
  ok = ok && (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr) == SQLITE_OK ||
              (error = sqlite3_errmsg(db_), false));
  if (ok) {
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
      // Ask for the text before the byte count: sqlite3_column_text may convert the value, and the
      // count then fits the converted text. Passing the count keeps embedded zero bytes.
      auto* k = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
      std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
      switch (sqlite3_column_int(select, 1)) {
        case kInt: cache_[key] = static_cast<int>(sqlite3_column_int64(select, 2)); break;
        // SQLite stores a NaN as NULL.
        case kFloat:
          cache_[key] = sqlite3_column_type(select, 2) == SQLITE_NULL ? NAN
                                                                      : static_cast<float>(sqlite3_column_double(select, 2));
          break;
        case kString: {
          auto* v = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
          cache_[key] = std::string(v ? v : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
          break;
        }
        default: log_.Warn("prefs: key \"{}\" has an unknown stored type; ignored", key);
      }
    }
    if (rc != SQLITE_DONE) ok = (error = sqlite3_errmsg(db_), false);
  }
  // Finalized whether or not the load worked, since sqlite3_close refuses to close while a
  // statement is open.
  sqlite3_finalize(select);
  auto prepare = [&](const char* sql, sqlite3_stmt** out) {
    return sqlite3_prepare_v2(db_, sql, -1, out, nullptr) == SQLITE_OK || (error = sqlite3_errmsg(db_), false);
  };
  ok = ok && prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", &upsert_) &&
       prepare("DELETE FROM prefs WHERE key = ?1", &delete_) && prepare("DELETE FROM prefs", &deleteAll_);
  // A failed attempt leaves no handle and no rows behind, so MoveAside renames a closed file and
  // the next attempt starts fresh.
  if (!ok) {
    cache_.clear();
    CloseDatabase();
  }
  return ok;
}

void PlayerPrefs::MoveAside(const std::string& reason) {
  std::string aside = dbPath_ + ".corrupt-" + UtcStamp();
  std::error_code ec;
  // Two moves within one second would share a stamp, so a taken name gets "-2", then "-3". Testing
  // without following links also counts a dangling link as taken.
  for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n)
    aside = dbPath_ + ".corrupt-" + UtcStamp() + "-" + std::to_string(n);
  fs::rename(dbPath_, aside, ec);
  if (ec) {
    log_.Error("prefs: '{}' is unreadable ({}) and cannot be moved aside: {}", dbPath_, reason, ec.message());
    return;
  }
  // The WAL and index of a broken database must not be replayed into the new one.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ignored;
    if (fs::exists(dbPath_ + suffix, ignored)) fs::rename(dbPath_ + suffix, aside + suffix, ignored);
  }
  log_.Warn("prefs: '{}' is unreadable ({}); moved it to '{}' and started with empty preferences", dbPath_, reason,
            aside);
}

void PlayerPrefs::CloseDatabase() {
  for (sqlite3_stmt** s : {&upsert_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

// Null both for a missing key and for a value of another type, so the getters need one test for
// their default. The pointer holds only until that entry is changed or erased.
template <class T> const T* PlayerPrefs::Find(std::string_view key) const {
  auto it = cache_.find(key);
  return it == cache_.end() ? nullptr : std::get_if<T>(&it->second);
}

int PlayerPrefs::GetInt(PrefKey name, int defaultValue) const {
  const int* v = Find<int>(name.str());
  return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(PrefKey name, float defaultValue) const {
  const float* v = Find<float>(name.str());
  return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(PrefKey name, std::string_view defaultValue) const {
  const std::string* v = Find<std::string>(name.str());
  return v ? *v : std::string(defaultValue);
}

// Ignores the type: for a stored string this is true while GetInt still returns its default.
bool PlayerPrefs::HasKey(PrefKey name) const { return cache_.find(name.str()) != cache_.end(); }

bool PlayerPrefs::SetInt(PrefKey name, int value) { return Store(name.str(), value); }
bool PlayerPrefs::SetFloat(PrefKey name, float value) { return Store(name.str(), value); }
bool PlayerPrefs::SetString(PrefKey name, std::string_view value) { return Store(name.str(), std::string(value)); }

bool PlayerPrefs::Store(std::string_view key, const Value& value) {
  auto it = cache_.find(key);
  if (it == cache_.end()) cache_.emplace(std::string(key), value);
  else it->second = value;
  // Relies on Value listing int, float and string in the order of StoredType: a float has index 1
  // and is stored as type 2. Reordering the variant would misread existing databases.
  int type = static_cast<int>(value.index()) + 1;
  nlohmann::json line = {{"op", "set"}, {"key", key}, {"type", TypeName(type)}};
  std::visit([&](const auto& v) { line["value"] = v; }, value);
  trace_.Write("pref", line);
  if (!db_) return true;
  // Keys and values are always bound, never put into the SQL text.
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 2, type);
  if (auto* i = std::get_if<int>(&value)) sqlite3_bind_int64(upsert_, 3, *i);
  else if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(upsert_, 3, *f);
  else {
    auto& s = std::get<std::string>(value);
    // SQLITE_STATIC makes no copy; key and value outlive the call to Step, which clears the
    // bindings before it returns.
    sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
  }
  return Step(upsert_, "write");
}

bool PlayerPrefs::DeleteKey(PrefKey name) {
  std::string_view key = name.str();
  auto it = cache_.find(key);
  if (it != cache_.end()) cache_.erase(it);
  trace_.Write("pref", {{"op", "delete"}, {"key", key}});
  if (!db_) return true;
  sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  return Step(delete_, "delete");
}

bool PlayerPrefs::DeleteAll() {
  cache_.clear();
  trace_.Write("pref", {{"op", "deleteAll"}});
  return !db_ || Step(deleteAll_, "delete all");
}

// Resets and unbinds before looking at the result, so the shared statement is ready for the next
// write even after a failure. failedWrites_ is never set back, so after three logged failures the
// later ones only return false.
bool PlayerPrefs::Step(sqlite3_stmt* stmt, std::string_view what) {
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (rc == SQLITE_DONE) return true;
  // A full disk fails every write: say it a few times, not thousands.
  if (++failedWrites_ <= 3)
    log_.Error("prefs: {} failed in '{}': {}", what, dbPath_, sqlite3_errstr(rc));
  return false;
}

bool PlayerPrefs::Save() {
  trace_.Write("pref", {{"op", "save"}});
  if (!db_) return true;
  // TRUNCATE waits for the checkpoint to complete; with synchronous=NORMAL the
  // WAL is synced before and the database file after copying.
  std::string error, busy;
  if (!Exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)", &busy, error) || busy != "0") {
    log_.Error("prefs: saving '{}' failed: {}", dbPath_, error.empty() ? "the checkpoint was blocked" : error);
    return false;
  }
  return true;
}

}  // namespace pt
