// The preference store: values and types, persistence, damaged files, the lock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/object/App.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/TempDir.h"

namespace pt {
namespace {

namespace fs = std::filesystem;

// Declared ahead of the PlayerPrefs in every scope that has one, so it is destroyed after the
// store and the log and trace outlive everything that was handed a reference to them.
struct Quiet {
  Log log;
  Trace trace;
  Quiet() { log.SetEcho(false); }
};

// Finds the databases that were moved aside in `dir`. The `rfind(..., 0) == 0` test is a
// starts-with check, and names holding "-wal" or "-shm" are left out so that a database moved
// together with its SQLite side files still counts as one copy.
std::vector<fs::path> CorruptCopies(const fs::path& dir) {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0 &&
        e.path().filename().string().find("-wal") == std::string::npos &&
        e.path().filename().string().find("-shm") == std::string::npos)
      out.push_back(e.path());
  return out;
}

TEST(Prefs, ValuesOfEachTypeSurviveReopeningIncludingUnicode) {
  test::TempDir dir;
  const std::string heart = "\xE2\x9D\xA4";  // U+2764
  {
    // This scope ends before the second store opens the same folder, so the values read further
    // down must come from disk and not from this store's memory.
    Quiet q;
    PlayerPrefs p(dir.str(), q.log, q.trace);
    ASSERT_TRUE(p.persistent());
    EXPECT_TRUE(p.SetInt(PrefKey{"coin2"}, 1250));
    EXPECT_TRUE(p.SetInt(PrefKey{"negative"}, -7));
    EXPECT_TRUE(p.SetFloat(PrefKey{"volume"}, 0.75f));
    EXPECT_TRUE(p.SetString(PrefKey{"name"}, "Tom"));
    EXPECT_TRUE(p.SetString(PrefKey{"关卡"}, "第3关 " + heart));
    // The quote and semicolon would end the statement if the key were pasted into SQL text;
    // reading the same key back shows that it was stored as plain data.
    EXPECT_TRUE(p.SetString(PrefKey{"quote'; DROP TABLE prefs; --"}, "it's \"fine\""));
    // The explicit lengths 7 and 3 carry the zero byte into the strings. Built from the literals
    // alone, they would stop at it and become "nul" and "a".
    EXPECT_TRUE(p.SetString(PrefKey{std::string("nul\0key", 7)}, std::string("a\0b", 3)));
    EXPECT_TRUE(p.SetInt(PrefKey{"coin2"}, 1300));  // overwrite
  }
  Quiet q;
  PlayerPrefs p(dir.str(), q.log, q.trace);
  EXPECT_EQ(p.GetInt(PrefKey{"coin2"}), 1300);
  EXPECT_EQ(p.GetInt(PrefKey{"negative"}), -7);
  EXPECT_FLOAT_EQ(p.GetFloat(PrefKey{"volume"}), 0.75f);
  EXPECT_EQ(p.GetString(PrefKey{"name"}), "Tom");
  EXPECT_EQ(p.GetString(PrefKey{"关卡"}), "第3关 " + heart);
  EXPECT_EQ(p.GetString(PrefKey{"quote'; DROP TABLE prefs; --"}), "it's \"fine\"");
  EXPECT_EQ(p.GetString(PrefKey{std::string("nul\0key", 7)}), std::string("a\0b", 3));
  // Eight writes went to seven different keys, because coin2 was set twice and the second write
  // replaced the first.
  EXPECT_EQ(p.size(), 7u);
  EXPECT_EQ(q.log.count(LogLevel::Warning) + q.log.count(LogLevel::Error), 0);
}

TEST(Prefs, AKeyHoldsOneTypeAndOtherTypesReadAsTheDefault) {
  Quiet q;
  PlayerPrefs p("", q.log, q.trace);  // memory only: the rule is the cache's
  p.SetInt(PrefKey{"i"}, 5);
  p.SetFloat(PrefKey{"f"}, 2.5f);
  p.SetString(PrefKey{"s"}, "7");
  // Each row lists what the three getters return for one key. The defaults -1, -1.0f and "dflt"
  // differ from every stored value, so a fallback can't be mistaken for a hit. Nothing is
  // converted: the text "7" reads as -1 through GetInt, not as 7.
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    std::string asString;
  } cases[] = {
      {"i", 5, -1.0f, "dflt"},
      {"f", -1, 2.5f, "dflt"},
      {"s", -1, -1.0f, "7"},
      {"missing", -1, -1.0f, "dflt"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(p.GetInt(PrefKey{c.key}, -1), c.asInt);
    EXPECT_EQ(p.GetFloat(PrefKey{c.key}, -1.0f), c.asFloat);
    EXPECT_EQ(p.GetString(PrefKey{c.key}, "dflt"), c.asString);
  }
  // Setting another type replaces the key's type.
  p.SetString(PrefKey{"i"}, "now text");
  // The old integer 5 must be gone: if it were kept beside the new text, this would still return
  // 5.
  EXPECT_EQ(p.GetInt(PrefKey{"i"}, -1), -1);
  EXPECT_EQ(p.GetString(PrefKey{"i"}), "now text");
}

TEST(Prefs, DeletesPersistAndEveryWriteIsTraced) {
  test::TempDir dir;
  // Declared outside the block because the sink writes into it by reference and the lines are
  // examined after the store and the trace are gone.
  std::vector<nlohmann::json> lines;
  {
    Quiet q;
    q.trace.SetSink([&](const nlohmann::json& j) { lines.push_back(j); });
    PlayerPrefs p(dir.str(), q.log, q.trace);
    p.SetInt(PrefKey{"a"}, 1);
    p.SetFloat(PrefKey{"b"}, 0.5f);
    p.SetString(PrefKey{"c"}, "x");
    EXPECT_TRUE(p.HasKey(PrefKey{"a"}));
    p.DeleteKey(PrefKey{"a"});
    EXPECT_FALSE(p.HasKey(PrefKey{"a"}));
    EXPECT_TRUE(p.Save());
  }
  // Three sets, one delete and one save make five lines, in call order. The two HasKey calls add
  // none. The count is asserted because the checks below index up to lines[4].
  ASSERT_EQ(lines.size(), 5u);
  for (auto& l : lines) EXPECT_EQ(l["kind"], "pref");
  EXPECT_EQ(lines[0]["op"], "set");
  EXPECT_EQ(lines[0]["key"], "a");
  EXPECT_EQ(lines[0]["type"], "int");
  EXPECT_EQ(lines[0]["value"], 1);
  EXPECT_EQ(lines[1]["type"], "float");
  EXPECT_EQ(lines[2]["value"], "x");
  EXPECT_EQ(lines[3]["op"], "delete");
  EXPECT_EQ(lines[4]["op"], "save");
  // Save moved everything into the database file: the WAL is empty.
  std::error_code ec;
  EXPECT_EQ(fs::file_size(dir.path() / "prefs.sqlite-wal", ec) * !ec, 0u);

  Quiet q;
  {
    // A second store on the same folder proves that the delete reached the disk; a third one,
    // after this block, does the same for DeleteAll.
    PlayerPrefs p(dir.str(), q.log, q.trace);
    EXPECT_FALSE(p.HasKey(PrefKey{"a"}));
    EXPECT_EQ(p.GetString(PrefKey{"c"}), "x");
    p.DeleteAll();
    EXPECT_EQ(p.size(), 0u);
  }
  PlayerPrefs p(dir.str(), q.log, q.trace);
  EXPECT_EQ(p.size(), 0u);
}

// Builds a database with enough rows to span many pages.
void WriteManyKeys(const std::string& dir) {
  Quiet q;
  PlayerPrefs p(dir, q.log, q.trace);
  // The values alone come to 2000 x 100 = 200,000 bytes, so cutting the file in half is certain to
  // lose rows.
  for (int i = 0; i < 2000; ++i) p.SetString(PrefKey{"key" + std::to_string(i)}, std::string(100, 'a' + i % 26));
  // The damage is done to the main database file, so the rows have to be in that file and not
  // waiting in the WAL.
  p.Save();
}

TEST(Prefs, ADamagedDatabaseIsMovedAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& db)> damage;
  } cases[] = {
      {"garbage bytes",
       [](const fs::path& db) { std::ofstream(db, std::ios::binary) << std::string(5000, '\x5a') << "not sqlite"; }},
      {"truncated database",
       [](const fs::path& db) {
         WriteManyKeys(db.parent_path().string());
         fs::resize_file(db, fs::file_size(db) / 2);
       }},
      {"header only",
       [](const fs::path& db) {
         WriteManyKeys(db.parent_path().string());
         // An SQLite file starts with a 100 byte header, so what remains announces a database
         // whose contents are missing.
         fs::resize_file(db, 100);
       }},
      {"a directory in the file's place",
       [](const fs::path& db) {
         // Creating the inner folder also makes `db` itself a directory, and one that isn't empty,
         // which a plain file removal could not clear away.
         fs::create_directories(db / "inner");
         std::ofstream(db / "inner" / "f") << "x";
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    fs::path db = dir.path() / "prefs.sqlite";
    c.damage(db);
    {
      Quiet q;
      PlayerPrefs p(dir.str(), q.log, q.trace);
      EXPECT_TRUE(p.persistent());
      EXPECT_EQ(p.size(), 0u);
      // Recovery is reported once, as a warning, and the store is still persistent: the player
      // loses the old values but not the ability to save.
      EXPECT_EQ(q.log.count(LogLevel::Warning), 1);
      EXPECT_TRUE(p.SetInt(PrefKey{"fresh"}, 1));
    }
    auto aside = CorruptCopies(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(fs::exists(aside[0]));
    // The new database is healthy and keeps what was written after the move.
    Quiet q;
    PlayerPrefs p(dir.str(), q.log, q.trace);
    EXPECT_EQ(p.GetInt(PrefKey{"fresh"}), 1);
    EXPECT_EQ(q.log.count(LogLevel::Warning), 0);
  }
}

TEST(Prefs, AFolderThatCannotHoldADatabaseFallsBackToMemory) {
  test::TempDir dir;
  // A regular file stands where the data folder should be, so no database can be created beneath
  // it.
  std::string notAFolder = dir.Write("file", "x");
  Quiet q;
  PlayerPrefs p(notAFolder, q.log, q.trace);
  EXPECT_FALSE(p.persistent());
  EXPECT_TRUE(p.lockError().empty());  // not another process: the game goes on
  EXPECT_EQ(q.log.count(LogLevel::Error), 1);
  EXPECT_TRUE(p.SetInt(PrefKey{"k"}, 3));
  EXPECT_EQ(p.GetInt(PrefKey{"k"}), 3);
}

TEST(Prefs, ASecondProcessOnTheSameDataFolderIsRefused) {
  test::TempDir dir;
  // `ready` carries the child's report that it holds the store, and `release` keeps the child
  // alive until the parent has finished its checks.
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Quiet q;
    PlayerPrefs holder(dir.str(), q.log, q.trace);
    char c = holder.persistent() ? 'y' : 'n';
    [[maybe_unused]] auto w = write(ready[1], &c, 1);
    [[maybe_unused]] auto r = read(release[0], &c, 1);
    // Leaves without running destructors or the test framework's own exit work, so the folder is
    // given up by the end of the process alone.
    _exit(0);
  }
  char c = 0;
  // Blocks until the child has opened its store. Without this wait the parent might get to the
  // folder first.
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');

  AppConfig config;
  config.dataDir = dir.str();
  config.logToStderr = false;
  {
    App app(config);
    InstallPrefs(app);
    auto& prefs = app.GetService<PlayerPrefs>();
    EXPECT_FALSE(prefs.persistent());
    EXPECT_NE(prefs.lockError().find("in use by another puzzletrio (process " + std::to_string(child) + ")"),
              std::string::npos)
        << prefs.lockError();
    testing::internal::CaptureStderr();
    // The refusal comes back as the value 3 along with a message on stderr, which is why stderr is
    // captured around the call. With the folder free the result is nullopt, as the end of the test
    // shows.
    EXPECT_EQ(CheckDataFolderLock(app), std::optional<int>(3));
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("puzzletrio: error: the data folder '" + dir.str() + "' is in use"), std::string::npos)
        << printed;
  }
  [[maybe_unused]] auto w = write(release[1], &c, 1);
  int status = 0;
  // Waits for the child to be really gone; opening the folder any earlier could still meet its
  // lock.
  waitpid(child, &status, 0);
  for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);

  // Once the holder is gone the folder is free again.
  App app(config);
  InstallPrefs(app);
  EXPECT_TRUE(app.GetService<PlayerPrefs>().persistent());
  EXPECT_EQ(CheckDataFolderLock(app), std::nullopt);
}

}  // namespace
}  // namespace pt
