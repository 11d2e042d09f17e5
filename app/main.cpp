/*
 * Runs the game, unless parsing the command line already yields an exit code.
 */
#include "app/HeadlessRun.h"

int main(int argc, char** argv) {
  pt::RunOptions options;
  if (auto code = pt::ParseCommandLine(argc, argv, options)) return *code;
  return pt::RunGame(options);
}
