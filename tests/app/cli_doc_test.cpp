// docs/cli.md shows what the program prints; this runs every example of it
// against the real binary, so the page cannot drift from the program. The
// convention is written at the top of docs/cli.md: a ```console block holds
// `$ command` lines, each followed by the output it shows (standard output
// and error together); `...` alone on a line stands for any lines, within a
// line for any text; a last line `[exit N]` is the exit code (else 0);
// blank lines at the end of an output do not count.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TempDir.h"

namespace pt {
namespace {

struct Example {
  int line = 0;  // of the `$` line in the page
  std::string command;
  std::vector<std::string> output;
  int exitCode = 0;
};

// The examples of one ```console block; a block's commands share a folder.
struct ConsoleBlock {
  int line = 0;
  std::vector<Example> examples;
};

std::string RightTrimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.pop_back();
  return s;
}

// A help text ends with a blank line; the page need not show it.
void DropTrailingBlankLines(std::vector<std::string>& lines) {
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
}

std::vector<ConsoleBlock> ConsoleBlocks(const std::string& markdown, std::string& error) {
  std::vector<ConsoleBlock> blocks;
  std::istringstream in(markdown);
  bool inConsole = false, inOther = false;
  int n = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++n;
    std::string line = RightTrimmed(raw);
    bool fence = line.rfind("```", 0) == 0;
    if (inOther) {
      inOther = !fence;
      continue;
    }
    if (!inConsole) {
      if (line == "```console") {
        inConsole = true;
        blocks.push_back({n, {}});
      } else if (fence) {
        inOther = true;
      }
      continue;
    }
    if (fence) {
      inConsole = false;
      continue;
    }
    auto& examples = blocks.back().examples;
    if (line.rfind("$ ", 0) == 0) {
      examples.push_back({n, line.substr(2), {}, 0});
      continue;
    }
    if (examples.empty()) {
      error = "docs/cli.md:" + std::to_string(n) + ": output before the first `$` line of the console block";
      return {};
    }
    examples.back().output.push_back(line);
  }
  if (inConsole || inOther) error = "docs/cli.md: a code block is not closed";
  for (auto& b : blocks)
    for (auto& e : b.examples) {
      if (!e.output.empty() && e.output.back().rfind("[exit ", 0) == 0 && e.output.back().back() == ']') {
        e.exitCode = std::stoi(e.output.back().substr(6));
        e.output.pop_back();
      }
      DropTrailingBlankLines(e.output);
    }
  return blocks;
}

// `...` within a pattern line stands for any text on that line.
bool LineMatches(std::string_view pattern, std::string_view line) {
  std::size_t cut = pattern.find("...");
  if (cut == std::string_view::npos) return pattern == line;
  if (line.substr(0, cut) != pattern.substr(0, cut)) return false;
  std::string_view rest = pattern.substr(cut + 3);
  for (std::size_t from = cut; from <= line.size(); ++from)
    if (LineMatches(rest, line.substr(from))) return true;
  return false;
}

// A pattern line that is only `...` stands for any number of lines.
bool LinesMatch(const std::vector<std::string>& pattern, std::size_t p, const std::vector<std::string>& lines,
                std::size_t l) {
  if (p == pattern.size()) return l == lines.size();
  if (pattern[p] == "...") {
    for (std::size_t from = l; from <= lines.size(); ++from)
      if (LinesMatch(pattern, p + 1, lines, from)) return true;
    return false;
  }
  return l < lines.size() && LineMatches(pattern[p], lines[l]) && LinesMatch(pattern, p + 1, lines, l + 1);
}

std::string Quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct RunResult {
  std::vector<std::string> lines;
  int exitCode = -1;
};

// Runs `command` with /bin/sh in `folder`, with the build's programs on the
// PATH and the data folder ($XDG_DATA_HOME/puzzletrio) inside `folder`.
RunResult RunShell(const std::string& command, const std::string& folder) {
  std::string line = "cd " + Quoted(folder) + " && export PATH=" + Quoted(PT_BIN_DIR) + ":\"$PATH\" XDG_DATA_HOME=" +
                     Quoted(folder + "/xdg") + " PT_CONTENT_DIR=" + Quoted(PT_CONTENT_DIR) + " && { " + command +
                     "\n} 2>&1";
  RunResult r;
  FILE* pipe = ::popen(line.c_str(), "r");
  if (!pipe) return r;
  std::string text;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, got);
  int status = ::pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) r.lines.push_back(RightTrimmed(l));
  DropTrailingBlankLines(r.lines);
  return r;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (auto& l : lines) out += "    " + l + "\n";
  return out;
}

TEST(CliDoc, EveryConsoleExampleShowsWhatTheProgramPrints) {
  std::ifstream in(std::string(PT_SOURCE_DIR) + "/docs/cli.md");
  ASSERT_TRUE(in) << "docs/cli.md not found";
  std::stringstream page;
  page << in.rdbuf();
  std::string error;
  auto blocks = ConsoleBlocks(page.str(), error);
  ASSERT_EQ(error, "");
  std::size_t examples = 0;
  for (auto& block : blocks) {
    test::TempDir folder;
    for (auto& e : block.examples) {
      ++examples;
      RunResult r = RunShell(e.command, folder.str());
      EXPECT_TRUE(LinesMatch(e.output, 0, r.lines, 0))
          << "docs/cli.md:" << e.line << ": $ " << e.command << "\nthe page shows:\n"
          << Joined(e.output) << "the program printed:\n"
          << Joined(r.lines);
      EXPECT_EQ(r.exitCode, e.exitCode) << "docs/cli.md:" << e.line << ": $ " << e.command;
    }
  }
  // The page without examples would pass unseen.
  EXPECT_GE(examples, 5u);
}

// The page's placeholders stand only for what the convention says; a looser
// match would let a stale example pass.
TEST(CliDoc, ConventionReadsCommandsOutputsAndPlaceholders) {
  std::string error;
  auto blocks = ConsoleBlocks(
      "text\n"
      "```\n$ not run: a plain block\n```\n"
      "```console\n$ a --x\nout 1\n...\n[exit 2]\n$ b\n```\n",
      error);
  ASSERT_EQ(error, "");
  ASSERT_EQ(blocks.size(), 1u);
  ASSERT_EQ(blocks[0].examples.size(), 2u);
  EXPECT_EQ(blocks[0].examples[0].line, 6);
  EXPECT_EQ(blocks[0].examples[0].command, "a --x");
  EXPECT_EQ(blocks[0].examples[0].output, (std::vector<std::string>{"out 1", "..."}));
  EXPECT_EQ(blocks[0].examples[0].exitCode, 2);
  EXPECT_TRUE(blocks[0].examples[1].output.empty());
  EXPECT_EQ(blocks[0].examples[1].exitCode, 0);
  ConsoleBlocks("```console\nstray output\n```\n", error);
  EXPECT_NE(error, "");

  struct Case {
    std::vector<std::string> pattern, lines;
    bool match;
  };
  const std::vector<Case> cases{
      {{"a", "b"}, {"a", "b"}, true},
      {{"a", "b"}, {"a", "c"}, false},
      {{"a"}, {"a", "b"}, false},                     // extra output is a difference
      {{"a", "..."}, {"a"}, true},                    // any lines: none too
      {{"a", "...", "z"}, {"a", "b", "c", "z"}, true},
      {{"a", "...", "z"}, {"a", "b", "c"}, false},    // the line after still has to come
      {{"took ... s"}, {"took 5.5 s"}, true},
      {{"won after ... s of ... s"}, {"won after 5.6 s of 18 s"}, true},
      {{"took ... s"}, {"takes 5.5 s"}, false},
      {{"took ... s"}, {"took 5.5 s", "x"}, false},   // within a line only
      {{"... of ..."}, {"3 of 4"}, true},
      {{"x ..."}, {"x"}, false},
  };
  for (auto& c : cases) EXPECT_EQ(LinesMatch(c.pattern, 0, c.lines, 0), c.match) << Joined(c.pattern) << "vs\n" << Joined(c.lines);
}

}  // namespace
}  // namespace pt
