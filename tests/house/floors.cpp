/*
 * Checks which folders of a source tree may include which, by giving each folder a numbered floor.
 * read_sources walks the tree and has quoted_includes pull the names out of each text.
 * floor_violations then maps the file's path and its include names to folders, looks them up in
 * one constant table and turns each broken rule into a line of text. Nothing is preprocessed or
 * resolved on disk, so an include counts by its spelling, and includes in both branches of an #if
 * are listed.
 */
#include "house/floors.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

namespace vpet::house {

namespace {

struct Floor {
  std::string_view folder;  // as an include names it: "state", "platform/runtime", "platform" (the seams)
  int level;
  bool backend = false;  // reached only from the top floor
};

// Lowest first. The platform's seams are its top folder's headers.
constexpr Floor floors[] = {
    {"platform", 0},
    {"platform/runtime", 1},
    {"platform/calendar", 2},
    {"platform/ini", 2},
    {"platform/headless", 3, true},
    {"platform/sdl", 3, true},
    {"platform/net", 3, true},
    {"art", 4},
    {"state", 5},
    {"pet", 6},
    {"lan", 6},
    {"ui", 7},
    {"battle", 8},
    {"training", 8},
    {"home", 9},
    {"dialogs", 9},
    {"shell", 10},
    {"app", 11},
    {"tools", 11},
    {"bench", 11},
    {"fuzz", 11},
};
// Must equal the level of app, tools, bench and fuzz in the table, because fault lifts the backend
// and unknown-folder rules by comparing with it.
constexpr int top_level = 11;

// The match is exact, so a subfolder of platform without a row of its own gives null and does not
// fall back to "platform". The pointer refers into the constant table, so it outlives the
// argument, which may be a temporary.
const Floor* floor_of_folder(std::string_view folder) {
  for (const Floor& f : floors)
    if (f.folder == folder) return &f;
  return nullptr;
}

// "state/decks.h" -> "state"; "platform/runtime/world.h" -> "platform/runtime";
// "platform/log.h" -> "platform".
std::string folder_of_name(std::string_view name) {
  const auto slash = name.find('/');
  // A bare name such as "decks.h" gives the empty folder, which matches no row.
  if (slash == std::string_view::npos) return "";
  const std::string_view first = name.substr(0, slash);
  if (first == "platform") {
    const std::string_view rest = name.substr(slash + 1);
    const auto next = rest.find('/');
    if (next != std::string_view::npos) return "platform/" + std::string(rest.substr(0, next));
  }
  return std::string(first);
}

// The folder of a source file by its path from the root: the part after
// "src/" is named as an include names it; app/, tools/, bench/ and fuzz/
// are folders of their own.
std::string folder_of_path(std::string_view path) {
  constexpr std::string_view src = "src/";
  if (path.starts_with(src)) return folder_of_name(path.substr(src.size()));
  const auto slash = path.find('/');
  return slash == std::string_view::npos ? "" : std::string(path.substr(0, slash));
}

bool allowed_edge(const std::vector<AllowedEdge>& allowed, const std::string& from, const std::string& include) {
  return std::any_of(allowed.begin(), allowed.end(),
                     [&](const AllowedEdge& e) { return e.from == from && e.include == include; });
}

// Returns the tail of a report line, or nothing when the include is fine. The order of the checks
// matters: the same folder comes first, so a backend may include its own headers, and the backend
// rule comes before the levels are compared.
std::optional<std::string> fault(const SourceFile& file, const Floor& own, const std::string& include) {
  const std::string folder = folder_of_name(include);
  if (folder == own.folder) return std::nullopt;
  const Floor* target = floor_of_folder(folder);
  if (!target) {
    // The top floor may use what the tests share.
    if (own.level == top_level) return std::nullopt;
    return "names a file of no folder of the house";
  }
  // Levels alone would let this through, since shell (10) to platform/sdl (3) goes down. One
  // backend including another passes here and is stopped by the sibling check, as both are on 3.
  if (target->backend && !own.backend && own.level != top_level)
    return "reaches a backend; below the top floor the machine is reached through the seams and the runtime";
  if (target->level > own.level)
    return "goes up from " + std::string(own.folder) + " to " + std::string(target->folder);
  if (target->level == own.level)
    return "reaches " + std::string(target->folder) + ", a sibling of " + std::string(own.folder) +
           " on the same floor";
  return std::nullopt;
}

}  // namespace

const std::vector<AllowedEdge>& allowed_upward_edges() {
  static const std::vector<AllowedEdge> edges = {
      {"src/state/save_files.cpp", "pet/derived_stats.h",
       "the monster load recomputes the derived stats, which the pet's rules define, before anything reads them"},
  };
  return edges;
}

std::vector<std::string> floor_violations(const std::vector<SourceFile>& files,
                                          const std::vector<AllowedEdge>& allowed) {
  std::vector<std::string> out;
  for (const SourceFile& file : files) {
    const Floor* own = floor_of_folder(folder_of_path(file.path));
    if (!own) {
      out.push_back(file.path + ": lies in no folder of the house");
      // One line is enough for such a file: without a floor of its own there is nothing to compare
      // its includes with.
      continue;
    }
    for (const std::string& include : file.includes) {
      if (allowed_edge(allowed, file.path, include)) continue;
      if (std::optional<std::string> why = fault(file, *own, include))
        out.push_back(file.path + ": #include \"" + include + "\" " + *why);
    }
  }
  return out;
}

std::vector<std::string> quoted_includes(std::string_view text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    // For a last line without a newline this becomes size + 1, which ends the loop.
    at = end + 1;
    auto skip_blanks = [&line] {
      while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    };
    skip_blanks();
    if (!line.starts_with('#')) continue;
    line.remove_prefix(1);
    skip_blanks();
    if (!line.starts_with("include")) continue;
    line.remove_prefix(7);
    skip_blanks();
    if (!line.starts_with('"')) continue;
    line.remove_prefix(1);
    const auto close = line.find('"');
    if (close != std::string_view::npos) out.emplace_back(line.substr(0, close));
  }
  return out;
}

std::vector<SourceFile> read_sources(const std::filesystem::path& root) {
  std::vector<SourceFile> out;
  for (const char* top : {"src", "app", "tools", "bench", "fuzz"}) {
    const std::filesystem::path dir = root / top;
    // A missing folder is skipped, so a wrong root gives an empty list and no error.
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
      const std::filesystem::path& p = entry.path();
      if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp")) continue;
      std::ifstream in(p, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      // The generic form has forward slashes on every platform, which the "src/" prefix and the
      // allowed edges need to match.
      out.push_back({std::filesystem::relative(p, root).generic_string(), quoted_includes(text.str())});
    }
  }
  // Directory iteration has no specified order; sorting keeps the report the same from run to run.
  std::sort(out.begin(), out.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
  return out;
}

}  // namespace vpet::house
