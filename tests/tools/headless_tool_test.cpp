/*
 * Runs the command-line tool as a separate process and judges it from outside by its exit status,
 * its two output streams and the files it leaves. The tests build an argument string, often with
 * saves or an input script prepared in the fixture's folder, pass it to run_tool, then read back
 * pictures with load_png and frame dumps as plain text. JSON is searched with substrings and
 * patterns rather than parsed, so the checks depend on the order and spacing in which the tool
 * prints its fields. One test feeds a position found in a first run's dump into a second run.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include <unistd.h>

#include "platform/sdl/png_file.h"
#include "support/case_names.h"
#include "tools/tool_run.h"

namespace {

namespace fs = std::filesystem;
using vpet::tooltest::first_game_frame;
using vpet::tooltest::HeadlessTool;
using vpet::tooltest::past_the_preloader;
using vpet::tooltest::read_all;
using vpet::tooltest::run_tool;
using vpet::tooltest::ToolRun;

// How many different colours a picture holds; a blank frame has one.
size_t distinct_colours(const vpet::Image& img) {
  std::set<vpet::Pixel> seen;
  for (vpet::Pixel p : img.px) {
    seen.insert(p);
    // Counting stops at 65, which is plenty for callers that ask for more than 8 and spares the
    // set from growing with a rich picture.
    if (seen.size() > 64) break;
  }
  return seen.size();
}

// One orientation option and the picture size in pixels it must give.
struct Orientation {
  const char* flag;
  int w, h;
};

// The fixture already brings the test base class, so the parameter comes from WithParamInterface;
// TestWithParam would add a second copy of that base.
class HeadlessScreenshot : public HeadlessTool, public ::testing::WithParamInterface<Orientation> {};

TEST_P(HeadlessScreenshot, WritesAFrameThatIsNotBlank) {
  const Orientation o = GetParam();
  const std::string png = path("frame.png");
  // The inner quotes keep the date and the time together as one argument.
  const ToolRun r = run_tool(std::string("--now \"2025-06-01 09:30:00\" --seed 7 --steps 120 ") + o.flag +
                         " --screenshot " + png);
  ASSERT_EQ(r.status, 0);
  auto img = vpet::load_png(png);
  ASSERT_TRUE(img.has_value());
  EXPECT_EQ(img->w, o.w);
  EXPECT_EQ(img->h, o.h);
  EXPECT_GT(distinct_colours(*img), 8u);
}

// Skipping two characters turns "--portrait" into "portrait", because a test name may not hold
// dashes.
INSTANTIATE_TEST_SUITE_P(BothOrientations, HeadlessScreenshot,
                         ::testing::Values(Orientation{"--portrait", 576, 1152}, Orientation{"--landscape", 1152, 576}),
                         [](const auto& info) { return std::string(info.param.flag + 2); });

// Each run gets its own save folder. With a shared one the second run would start from whatever
// the first had saved, and the two would no longer have equal beginnings.
TEST_F(HeadlessTool, SameOptionsGiveTheSameDumpAndTheSameFrame) {
  const std::string args = "--now \"2025-06-01 09:30:00\" --seed 11 --steps 90 --dump money,mon_UID,battles_map";
  const ToolRun a = run_tool(args + " --save-dir " + path("a") + " --screenshot " + path("a.png"));
  const ToolRun b = run_tool(args + " --save-dir " + path("b") + " --screenshot " + path("b.png"));
  ASSERT_EQ(a.status, 0);
  ASSERT_EQ(b.status, 0);
  // Without this, two runs that printed nothing would count as equal.
  EXPECT_FALSE(a.out.empty());
  EXPECT_EQ(a.out, b.out);
  auto ia = vpet::load_png(path("a.png"));
  auto ib = vpet::load_png(path("b.png"));
  ASSERT_TRUE(ia && ib);
  EXPECT_TRUE(ia->px == ib->px);
}

TEST_F(HeadlessTool, DumpsNamedFieldsAsOneJsonObject) {
  // A dump needs a game that has started, so the run goes past the preloader first; asked for
  // after 0 steps, it ends with status 1.
  const ToolRun r = run_tool(std::string("--now \"2025-06-01 09:30:00\" --seed 1 ") + past_the_preloader +
                             " --dump money,pixel,monster_file_id,card_upgrade_req");
  ASSERT_EQ(r.status, 0) << r.err;
  // A static table is a field like the others: its values as a plain array.
  EXPECT_EQ(r.out,
            "{\"money\":50,\"pixel\":0,\"monster_file_id\":[0,-1,-1,-1,-1,-1,-1],"
            "\"card_upgrade_req\":[1,5,21,62,189]}\n");
}

TEST_F(HeadlessTool, DumpsATableAsRowsKeyedByColumnName) {
  const ToolRun r = run_tool(std::string(past_the_preloader) + " --dump-table card_upgrade_req");
  ASSERT_EQ(r.status, 0) << r.err;
  // A table with a single unnamed column still gives one object per row, under the key "value",
  // where --dump would print the bare numbers.
  EXPECT_EQ(r.out, R"([{"value":1},{"value":5},{"value":21},{"value":62},{"value":189}])"
                   "\n");
  const ToolRun cards = run_tool(std::string(past_the_preloader) + " --dump-table bullet");
  ASSERT_EQ(cards.status, 0) << cards.err;
  ASSERT_FALSE(cards.out.empty());
  EXPECT_EQ(cards.out.front(), '[');
  // Only the opening bracket and one column name are checked, so rows of this table can change
  // without breaking the test.
  EXPECT_NE(cards.out.find("\"first_frame\""), std::string::npos);
}

TEST_F(HeadlessTool, AnInputFileWithAByteOrderMarkIsRead) {
  // The three mark bytes stand right before the comment sign. If they were taken as text, the
  // first line would not begin with # and would be read as an event.
  write("input.txt", "\xEF\xBB\xBF# a tap in the corner\n3 press 5 5\n4 release 5 5\n");
  const ToolRun r = run_tool("--steps 5 --input " + path("input.txt"));
  EXPECT_EQ(r.status, 0) << r.err;
  // A complaint could be printed even with status 0, so standard error is searched for the tool's
  // prefix as well.
  EXPECT_EQ(r.err.find("vpet-headless:"), std::string::npos) << r.err;
}

// One call of the tool: its arguments ({dir} stands for a fresh folder that
// holds a_file.txt, a_folder/ and bad_input.txt), the exit status and what
// standard error must say. Every failing call prints nothing on standard output.
struct ToolCall {
  const char* args;
  int status;
  // Only a part of the message, so a row can give just its telling words; {dir} is filled in here
  // too.
  const char* says;  // "" for a call that succeeds
};

class HeadlessCalls : public HeadlessTool, public ::testing::WithParamInterface<ToolCall> {};

TEST_P(HeadlessCalls, ExitWithTheirStatusAndSayWhy) {
  const ToolCall& k = GetParam();
  write("a_file.txt", "not a folder\n");
  fs::create_directory(path("a_folder"));
  write("bad_input.txt", "3 press 10 10\n4 jump 1 2\n");
  const auto in_dir = [&](std::string t) {
    // Each pass replaces one {dir}, five characters long, and searches again from the start. It
    // ends when none is left, which needs a folder path that does not itself contain {dir}.
    for (std::size_t at; (at = t.find("{dir}")) != std::string::npos;) t.replace(at, 5, dir);
    return t;
  };
  const std::string args = in_dir(k.args);

  const ToolRun r = run_tool(args);
  EXPECT_EQ(r.status, k.status) << args << "\n" << r.err;
  if (k.status != 0) {
    EXPECT_TRUE(r.out.empty()) << r.out;
    // rfind with start 0 can match only at the very beginning, so this asks that standard error
    // opens with the prefix.
    EXPECT_EQ(r.err.rfind("vpet-headless: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(in_dir(k.says)), std::string::npos) << r.err;
  } else {
    EXPECT_EQ(r.err.find("vpet-headless:"), std::string::npos) << r.err;
  }
}

// The step limits are inclusive: 0 runs, while -1 and 100000001 are refused. Most failures give 2.
// The two rows with status 1 have valid options but cannot deliver: a dump before the game has
// started, and a frame dump whose target is a folder.
INSTANTIATE_TEST_SUITE_P(
    Table, HeadlessCalls,
    ::testing::Values(
        ToolCall{"--frobnicate", 2, "unknown option \"--frobnicate\""},
        ToolCall{"--steps", 2, "missing value after --steps"},
        ToolCall{"--steps -1", 2, "--steps wants a whole number 0..100000000, got \"-1\""},
        ToolCall{"--steps 0", 0, ""},
        ToolCall{"--steps 100000001", 2, "--steps wants a whole number 0..100000000"},
        ToolCall{"--steps ten", 2, "--steps wants a whole number"},
        ToolCall{"--now \"2025-13-01 00:00:00\"", 2, "--now wants \"YYYY-MM-DD HH:MM:SS\""},
        ToolCall{"--now yesterday", 2, "--now wants"},
        ToolCall{"--seed 1.5", 2, "--seed wants a whole number, got \"1.5\""},
        ToolCall{"--device toaster", 2, "--device wants desktop, android or ios"},
        ToolCall{"--steps 40 --dump no_such_field", 2, "unknown field: no_such_field"},
        ToolCall{"--dump \"\"", 2, "--dump wants a value"},
        ToolCall{"--dump ,", 2, "--dump wants at least one field name"},
        ToolCall{"--steps 0 --dump money", 1, "the game has not started after 0 steps"},
        ToolCall{"--steps 40 --dump-table no_such_table", 2, "no table named \"no_such_table\""},
        ToolCall{"--dump-table \"\"", 2, "--dump-table wants a value"},
        ToolCall{"--input /nonexistent/input.txt", 2, "cannot read the input file \"/nonexistent/input.txt\""},
        ToolCall{"--input {dir}/a_folder", 2, "is a folder"},
        ToolCall{"--input /dev/zero", 2, "holds more than 16 MiB"},
        ToolCall{"--input /dev/null --steps 3", 0, ""},
        ToolCall{"--input {dir}/bad_input.txt --steps 5", 2, "line 2: unknown event \"jump\""},
        ToolCall{"--save-dir {dir}/a_file.txt", 2, "--save-dir \"{dir}/a_file.txt\" is a file, not a folder"},
        ToolCall{"--save-dir {dir}/a_folder/new --steps 3", 0, ""},
        ToolCall{"--save-dir \"\"", 2, "--save-dir wants a value"},
        ToolCall{"--screenshot \"\"", 2, "--screenshot wants a value"},
        ToolCall{"--dump-frame \"\"", 2, "--dump-frame wants a value"},
        ToolCall{"--steps 3 --dump-frame {dir}/a_folder", 1, "cannot write the frame dump {dir}/a_folder"}),
    [](const auto& info) { return vpet::test::indexed_case_name(info.index, info.param.args); });


// A monster file the global record does not list: the start-up says so in a message dialog.
void write_unexpected_monster(const std::string& save_dir) {
  fs::create_directories(save_dir);
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // the tool is started.
  std::ofstream(fs::path(save_dir) / "save1.ini", std::ios::binary) << "[alpha]\nmon_stat_id=5\n";
}

TEST_F(HeadlessTool, TheFrameDumpHoldsTheDialogAndTheScreensBeneathIt) {
  write_unexpected_monster(path("saves"));
  const ToolRun r = run_tool("--save-dir " + path("saves") + " --steps " + std::to_string(first_game_frame + 4) +
                             " --dump-frame " + path("frame.json"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.empty()) << "the dump goes to its file";
  const std::string json = read_all(path("frame.json"));
  // Guards the substr below, which would throw on a text shorter than two characters.
  ASSERT_GE(json.size(), 3u);
  EXPECT_EQ(json.front(), '[');
  EXPECT_EQ(json.substr(json.size() - 2), "]\n");
  // The dialog, in the GUI pass, on the screen.
  EXPECT_NE(json.find(R"("kind":"text","layer":"gui","target":-1,"text":"ERROR\nFound 1 monster save files)"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find(R"("kind":"sprite","layer":"gui","target":-1,"sheet":"spr_dialog_panel")"), std::string::npos);
  // Beneath it the sections, drawn into the frame's cache, the egg into the
  // scene's own picture placed there.
  EXPECT_NE(json.find(R"("kind":"surface_draw","layer":"instances","target":0,)"), std::string::npos);
  // The pattern takes a target of 1 or more, which leaves out -1, the screen, and 0, the frame's
  // cache.
  EXPECT_TRUE(std::regex_search(json, std::regex(R"("kind":"sprite","layer":"instances","target":[1-9][0-9]*,"sheet":"spr_mon_egg_baby")")));
  EXPECT_NE(json.find(R"("kind":"blur","layer":"instances")"), std::string::npos);
}

// Two monsters on disk, the one in slot 0 last played.
void write_two_monsters(const std::string& save_dir) {
  fs::create_directories(save_dir);
  std::ofstream(fs::path(save_dir) / "global_save.ini", std::ios::binary)
      << "[alpha]\nmonster_file_id[0]=8\nmonster_file_id[1]=20\nlast_mon_file_id=0\n";
  // The ids must agree with the global record above, 8 for slot 0 and 20 for slot 1; otherwise the
  // start-up would meet files that do not fit its list.
  for (int slot : {0, 1}) {
    const std::string id = slot == 0 ? "8" : "20";
    std::ofstream(fs::path(save_dir) / ("save" + std::to_string(slot) + ".ini"), std::ios::binary)
        << "[alpha]\nmon_stat_id=" << id << "\n\n[beta]\nmon_stat_id=" << id
        << "\nmon_date_last_active=45672.5\nmon_stat_health=100\n";
  }
}

// The box of the first sprite of the dump whose sheet, frame and place match.
std::optional<std::array<double, 4>> sprite_box(const std::string& json, const std::string& sheet, int frame) {
  // The comma after the frame number keeps frame 5 from matching 50, and [^{}]* cannot leave the
  // object, so the box belongs to the same sprite. The sheet name goes into the pattern unescaped
  // and must hold no special characters. Numbers are matched as plain decimals, without an
  // exponent.
  const std::regex re("\"sheet\":\"" + sheet + "\",\"sheet_id\":[0-9]+,\"frame\":" + std::to_string(frame) +
                      ",[^{}]*\"box\":\\[([-0-9.]+),([-0-9.]+),([-0-9.]+),([-0-9.]+)\\]");
  std::smatch m;
  if (!std::regex_search(json, m, re)) return std::nullopt;
  return std::array<double, 4>{std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
}

// The slot bar found in one run's last frame, tapped in the next.
TEST_F(HeadlessTool, ATapOnASlotFoundInTheFrameDumpMakesItsMonsterActive) {
  write_two_monsters(path("saves"));
  const std::string now = " --now \"2025-01-15 12:00:00\" --save-dir " + path("saves");
  // Both runs use the same clock setting and save folder, so the second finds the slot bar where
  // the first one dumped it.
  ToolRun r = run_tool(now + " --steps " + std::to_string(first_game_frame + 4) + " --dump-frame " + path("before.json") +
                       " --dump mon_file_id,mon_stat_id");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find(R"("mon_file_id":0,"mon_stat_id":8)"), std::string::npos) << r.out;
  // Slot 1 is the one plain tile (frame 0); slot 0 is raised and marked.
  const auto box = sprite_box(read_all(path("before.json")), "spr_ui_slot_tab_default", 0);
  ASSERT_TRUE(box.has_value());
  // The box holds two opposite corners, x and y in turn, so the averages give its middle: corners
  // 100,10 and 140,50 would give a tap at 120,30.
  const double x = ((*box)[0] + (*box)[2]) / 2, y = ((*box)[1] + (*box)[3]) / 2;
  // The press comes after the number of steps the first run made, when the bar is known to be
  // drawn. It is held for two steps, and the run goes on to at + 20 so the switch can finish
  // before the last frame is dumped.
  const int at = first_game_frame + 5;
  std::ofstream(path("tap.txt")) << at << " press " << x << " " << y << "\n" << at + 2 << " release " << x << " " << y << "\n";

  r = run_tool(now + " --steps " + std::to_string(at + 20) + " --input " + path("tap.txt") + " --dump-frame " +
               path("after.json") + " --dump mon_file_id,mon_stat_id,monster_file_id,menu_state");
  ASSERT_EQ(r.status, 0) << r.err;
  // The fields come out in the order they were asked for, so one text covers them all. The slot
  // list is unchanged: the tap selects a monster and moves none.
  EXPECT_NE(r.out.find(R"("mon_file_id":1,"mon_stat_id":20,"monster_file_id":[8,20,-1,-1,-1,-1,-1],"menu_state":0)"),
            std::string::npos)
      << r.out;
  // The marker of the active slot has moved to where the tap was.
  const auto before_marker = sprite_box(read_all(path("before.json")), "spr_ui_slot_tab_default", 5);
  ASSERT_TRUE(before_marker.has_value());
  // The marker must start to the left of slot 1, or finding it there afterwards would not prove
  // that it moved.
  EXPECT_LT((*before_marker)[0], (*box)[0]);
  const auto active = sprite_box(read_all(path("after.json")), "spr_ui_slot_tab_default", 5);
  ASSERT_TRUE(active.has_value());
  // Exact equality works because both numbers are read from text the tool printed for the same
  // slot position.
  EXPECT_EQ((*active)[0], (*box)[0]);
}

class HeadlessFirstFrame : public HeadlessTool, public ::testing::WithParamInterface<Orientation> {};

// With --screenshot the frame is also recorded; the game's first frame is
// already in the orientation asked for.
TEST_P(HeadlessFirstFrame, IsDrawnUprightAndBothShownAndDumped) {
  const Orientation o = GetParam();
  write_unexpected_monster(path("saves"));
  // The step count is exactly first_game_frame, with no frames added, so a picture turned or sized
  // one frame late would fail here.
  const ToolRun r = run_tool("--save-dir " + path("saves") + " --steps " + std::to_string(first_game_frame) + " " +
                             o.flag + " --screenshot " + path("frame.png") + " --dump-frame " + path("frame.json"));
  ASSERT_EQ(r.status, 0) << r.err;
  auto img = vpet::load_png(path("frame.png"));
  ASSERT_TRUE(img.has_value());
  EXPECT_EQ(img->w, o.w);
  EXPECT_EQ(img->h, o.h);
  EXPECT_GT(distinct_colours(*img), 8u);
  const std::string json = read_all(path("frame.json"));
  // The frame's cache is made at the view's size in the first frame.
  const std::string cache = "\"kind\":\"surface_create\",\"layer\":\"instances\",\"target\":-1,\"surface\":";
  // The text stops before the surface's number, which may be any. The position found is then where
  // the search for the size begins, so surfaces created earlier are passed over.
  const std::size_t at = json.find(cache);
  ASSERT_NE(at, std::string::npos) << json.substr(0, 400);
  // For portrait this reads "w":576,"h":1152,"ok":true, so the surface must also have been made
  // successfully.
  const std::string size = "\"w\":" + std::to_string(o.w) + ",\"h\":" + std::to_string(o.h) + ",\"ok\":true";
  EXPECT_NE(json.find(size, at), std::string::npos) << json.substr(at, 200);
  EXPECT_NE(json.find("\"sheet\":\"spr_dialog_panel\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, HeadlessFirstFrame,
                         ::testing::Values(Orientation{"--portrait", 576, 1152}, Orientation{"--landscape", 1152, 576}),
                         [](const auto& info) { return std::string(info.param.flag + 2); });

TEST_F(HeadlessTool, GalleryWritesASheetPerPicture) {
  // The gallery is written even after 0 steps, so it does not need a started game.
  const ToolRun r = run_tool("--steps 0 --gallery " + path("gallery"));
  ASSERT_EQ(r.status, 0);
  size_t pngs = 0;
  for (const auto& e : fs::directory_iterator(path("gallery")))
    if (e.path().extension() == ".png") ++pngs;
  // A lower bound, so pictures can be added to the gallery without changing the test.
  EXPECT_GE(pngs, 3u);
  // The file name includes the picture's number, so this also fails when the icons move to another
  // place in the gallery.
  auto icons = vpet::load_png(path("gallery/2_spr_icons.png"));
  ASSERT_TRUE(icons.has_value());
  EXPECT_GT(distinct_colours(*icons), 8u);
}

}  // namespace
