/*
 * Runs the include check on the project's real tree and then on small made-up files, so that both
 * the tree and the checker are covered. The planted files exist only as paths and include names in
 * memory and go straight to floor_violations, without touching the disk. Their expected texts
 * repeat the checker's messages word for word, so a change of wording there must be made here too.
 */
#include "house/floors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vpet::house {
namespace {

// Puts each violation on its own line, so that a failing run shows the whole list at once.
std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

TEST(Floors, TheSourceTreeKeepsItsFloors) {
  const std::vector<SourceFile> files = read_sources(VPET_SOURCE_DIR);
  // Enough files that the check surely read the tree it was meant to.
  ASSERT_GT(files.size(), 100u);
  // The allowed edges are passed in here, so a new upward include fails until it is added to that
  // list with a reason.
  const std::vector<std::string> faults = floor_violations(files, allowed_upward_edges());
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

// An allowed upward edge that no file takes any more is removed from the list.
TEST(Floors, EveryAllowedEdgeIsStillTaken) {
  const std::vector<SourceFile> files = read_sources(VPET_SOURCE_DIR);
  for (const AllowedEdge& e : allowed_upward_edges()) {
    bool taken = false;
    // An edge counts as taken only if the same file still includes the same name. Moving the file
    // or renaming the header therefore fails here until the list follows.
    for (const SourceFile& f : files)
      if (f.path == e.from)
        for (const std::string& i : f.includes) taken = taken || i == e.include;
    EXPECT_TRUE(taken) << e.from << " no longer includes " << e.include;
    EXPECT_FALSE(e.reason.empty());
  }
}

// A case with a fault needs exactly one include: the test expects a single violation and builds
// its text from includes[0]. A case without a fault may list several.
struct Planted {
  const char* name;
  SourceFile file;
  const char* fault;  // what the single line says after the include; nullptr: none
};

class PlantedIncludes : public ::testing::TestWithParam<Planted> {};

TEST_P(PlantedIncludes, FailNamingTheFileAndTheInclude) {
  const Planted& k = GetParam();
  const std::vector<std::string> faults = floor_violations({k.file}, allowed_upward_edges());
  if (!k.fault) {
    EXPECT_TRUE(faults.empty()) << joined(faults);
    return;
  }
  // Stops here on a wrong count, because the next line indexes the first element.
  ASSERT_EQ(faults.size(), 1u) << joined(faults);
  EXPECT_EQ(faults[0], k.file.path + ": #include \"" + k.file.includes[0] + "\" " + k.fault);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores. Two pairs belong together: "pet/derived_stats.h" passes from save_files.cpp but
// not from decks.cpp, and a "support/" header is a fault from state (5) but accepted from fuzz
// (11), the top floor.
INSTANTIATE_TEST_SUITE_P(
    Table, PlantedIncludes,
    ::testing::Values(
        Planted{"state_up_to_shell", {"src/state/decks.cpp", {"shell/control.h"}}, "goes up from state to shell"},
        Planted{"pet_up_to_ui", {"src/pet/eating.h", {"ui/buttons.h"}}, "goes up from pet to ui"},
        Planted{"art_up_to_state", {"src/art/paint.cpp", {"state/game_state.h"}}, "goes up from art to state"},
        Planted{"runtime_up_to_calendar",
                {"src/platform/runtime/world.cpp", {"platform/calendar/clocks.h"}},
                "goes up from platform/runtime to platform/calendar"},
        Planted{"seams_up_to_runtime", {"src/platform/files.cpp", {"platform/runtime/ds.h"}},
                "goes up from platform to platform/runtime"},
        Planted{"pet_to_its_sibling_lan", {"src/pet/daily.cpp", {"lan/network_setup.h"}},
                "reaches lan, a sibling of pet on the same floor"},
        Planted{"home_to_its_sibling_dialogs", {"src/home/feed.cpp", {"dialogs/card_view.h"}},
                "reaches dialogs, a sibling of home on the same floor"},
        Planted{"calendar_to_its_sibling_ini", {"src/platform/calendar/clocks.cpp", {"platform/ini/ini.h"}},
                "reaches platform/ini, a sibling of platform/calendar on the same floor"},
        Planted{"shell_to_a_backend", {"src/shell/control.cpp", {"platform/sdl/sdl_host.h"}},
                "reaches a backend; below the top floor the machine is reached through the seams and the runtime"},
        Planted{"state_to_an_unknown_folder", {"src/state/decks.cpp", {"support/started_game.h"}},
                "names a file of no folder of the house"},
        // The one allowed edge is allowed from its own file only.
        Planted{"the_allowed_edge", {"src/state/save_files.cpp", {"pet/derived_stats.h"}}, nullptr},
        Planted{"the_allowed_edge_from_another_file", {"src/state/decks.cpp", {"pet/derived_stats.h"}},
                "goes up from state to pet"},
        // Down, in the same folder, and from the top floor anything.
        Planted{"shell_down_to_everything",
                {"src/shell/startup.cpp", {"lan/network_setup.h", "pet/daily.h", "state/game_state.h", "art/sheet_ids.h",
                                           "platform/runtime/world.h", "platform/log.h", "shell/layout.h"}},
                nullptr},
        Planted{"backend_down_to_the_calendar", {"src/platform/headless/headless_machine.h", {"platform/calendar/clocks.h"}},
                nullptr},
        Planted{"tool_to_a_backend_and_the_shell",
                {"tools/vpet_headless.cpp", {"platform/sdl/fonts.h", "shell/rooms.h"}}, nullptr},
        Planted{"fuzz_target_to_the_test_support", {"fuzz/fuzz_save_files.cpp", {"support/game_checks.h"}},
                nullptr}),
    [](const ::testing::TestParamInfo<Planted>& info) { return std::string(info.param.name); });

TEST(Floors, AFileOutsideEveryFolderIsNamed) {
  // The folder comes out as "extras", which has no floor. The include would be fine from a higher
  // floor, yet the file still gets its one line, and that line names no include.
  const std::vector<std::string> faults =
      floor_violations({{"src/extras/thing.cpp", {"state/decks.h"}}}, allowed_upward_edges());
  EXPECT_EQ(faults, std::vector<std::string>{"src/extras/thing.cpp: lies in no folder of the house"});
}

TEST(Floors, ReadsOnlyQuotedIncludes) {
  // Covers blanks before and after the hash, text after the closing quote, and a last line without
  // a newline. The comment line and the #define both hold a quoted name but must not be listed,
  // since neither starts with a hash followed by include.
  const std::string text =
      "#pragma once\n"
      "#include <vector>\n"
      "#include \"state/decks.h\"\n"
      "  #  include \"pet/daily.h\"  // with a comment\n"
      "// #include is mentioned in a comment \"not/this.h\"\n"
      "#define X \"state/other.h\"\n"
      "#include \"shell/control.h\"";
  EXPECT_EQ(quoted_includes(text), (std::vector<std::string>{"state/decks.h", "pet/daily.h", "shell/control.h"}));
}

}  // namespace
}  // namespace vpet::house
