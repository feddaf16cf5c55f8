#pragma once
#include <optional>

namespace vpet {

// vpet-headless --battle STAGE,DIFFICULTY[,arena][,field] [--seed N]
// [--battles N]: whole battles played by the battle harness's bot, one JSON
// object a line on standard output. Answers nullopt when the command line
// asks for no battle, else the exit code: 0 when every battle ended sound,
// 1 when one did not, 2 for a bad command line.
std::optional<int> run_battle_option(int argc, char** argv);

}  // namespace vpet
