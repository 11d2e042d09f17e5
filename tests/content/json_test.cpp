// Reading outside JSON safely and writing files without ever losing the old one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/Json.h"
#include "tests/support/TempDir.h"

namespace pt {
namespace {

// Covers the three ways to be refused: too deep, broken and too large.
TEST(Json, LimitsAndErrors) {
  json j;
  std::string err;
  EXPECT_TRUE(ParseJson(R"({"a": "[[[[{{{"})", j, err)) << "brackets inside strings do not count";
  // A hundred levels against the default limit of 64. The brackets are balanced, so depth is the
  // only thing wrong.
  std::string deep(100, '[');
  deep += std::string(100, ']');
  EXPECT_FALSE(ParseJson(deep, j, err));
  EXPECT_NE(err.find("nested deeper than 64"), std::string::npos);
  EXPECT_FALSE(ParseJson("{\"a\": 1", j, err));
  EXPECT_NE(err.find("invalid JSON"), std::string::npos);
  // A hundred spaces are not valid JSON either, so the message shows that the size limit is
  // applied before parsing.
  EXPECT_FALSE(ParseJson(std::string(100, ' '), j, err, JsonLimits{10, 64}));
  EXPECT_NE(err.find("larger than"), std::string::npos);
}

// A missing file and a folder get different messages, so a wrong path can be told from a wrong
// kind of path.
TEST(Json, ReadingFilesThatAreNotThere) {
  test::TempDir dir;
  json j;
  std::string err;
  EXPECT_FALSE(ReadJsonFile((dir.path() / "none.json").string(), j, err));
  EXPECT_EQ(err, "cannot be read");
  EXPECT_FALSE(ReadJsonFile(dir.str(), j, err));
  EXPECT_EQ(err, "is a directory");
}

TEST(Json, AtomicWriteReplacesOrKeepsTheOldFile) {
  test::TempDir dir;
  std::string path = (dir.path() / "save.json").string();
  std::string err;
  ASSERT_TRUE(WriteFileAtomic(path, "one", err));
  ASSERT_TRUE(WriteFileAtomic(path, "two", err));
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), "two");
  // A write into a folder that does not exist fails and leaves nothing behind.
  EXPECT_FALSE(WriteFileAtomic((dir.path() / "no" / "x.json").string(), "x", err));
  // Counts every regular file, so a temporary one left by any of the three writes would make it
  // more than one.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace pt
