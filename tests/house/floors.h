#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The floors of the house: which folder's code may include which. Each
// floor includes only floors below its own, never a sibling on its floor;
// the machine's backends are reached only from the top floor.
namespace vpet::house {

// One source file: its path from the project's root ("src/state/decks.cpp")
// and its #include "..." names as written ("state/game_state.h").
struct SourceFile {
  std::string path;
  std::vector<std::string> includes;
};

// An include that goes up a floor on purpose, with the reason it must.
struct AllowedEdge {
  std::string from;     // a source file's path
  std::string include;  // the name it includes
  std::string reason;
};

// The house's one upward edge.
const std::vector<AllowedEdge>& allowed_upward_edges();

// One line per include that breaks the floors, naming the file, the include
// and the rule; empty when every include keeps them. An edge of `allowed`
// is kept even when it goes up.
std::vector<std::string> floor_violations(const std::vector<SourceFile>& files,
                                          const std::vector<AllowedEdge>& allowed);

// The #include "..." names of a source text, in order; <...> includes are
// the standard library's and the system's and are not listed.
std::vector<std::string> quoted_includes(std::string_view text);

// Every .h and .cpp file below src/, app/, tools/, bench/ and fuzz/ of `root`.
std::vector<SourceFile> read_sources(const std::filesystem::path& root);

}  // namespace vpet::house
