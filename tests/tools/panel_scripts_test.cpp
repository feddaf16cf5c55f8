// The menu panel and the message dialogs played end to end through the
// headless tool: each script finds its buttons in a dumped frame, taps them
// with --input and checks the game's fields afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tools/tool_run.h"

namespace vpet::tooltest {
namespace {

// --- reading the dumps ----------------------------------------------------------

// The JSON objects of a frame dump, each as its text.
std::vector<std::string> objects(const std::string& json) {
  std::vector<std::string> out;
  int depth = 0;
  bool in_string = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char ch = json[i];
    if (in_string) {
      if (ch == '\\') ++i;
      else if (ch == '"') in_string = false;
      continue;
    }
    if (ch == '"') in_string = true;
    else if (ch == '{' && depth++ == 0) start = i;
    else if (ch == '}' && --depth == 0) out.push_back(json.substr(start, i - start + 1));
  }
  return out;
}

// The raw value of a key of one object ("" when it has none): a number, a
// quoted text (unescaped) or an array's text.
std::string value_of(const std::string& object, const std::string& key) {
  const std::string k = "\"" + key + "\":";
  const std::size_t at = object.find(k);
  if (at == std::string::npos) return "";
  std::size_t i = at + k.size();
  if (object[i] == '"') {
    std::string s;
    for (++i; i < object.size() && object[i] != '"'; ++i) {
      if (object[i] == '\\' && i + 1 < object.size()) {
        ++i;
        s += object[i] == 'n' ? '\n' : object[i];
      } else {
        s += object[i];
      }
    }
    return s;
  }
  const std::size_t end = object[i] == '[' ? object.find(']', i) + 1 : object.find_first_of(",}", i);
  return object.substr(i, end - i);
}
double number_of(const std::string& object, const std::string& key) {
  return std::strtod(value_of(object, key).c_str(), nullptr);
}
std::vector<double> numbers_of(const std::string& object, const std::string& key) {
  std::string list = value_of(object, key);
  std::vector<double> out;
  for (std::size_t i = 1; i + 1 < list.size();) {
    char* end = nullptr;
    out.push_back(std::strtod(list.c_str() + i, &end));
    i = std::size_t(end - list.c_str()) + 1;
  }
  return out;
}

struct Point {
  double x = 0, y = 0;
};
// The centre of an object's box.
Point centre(const std::string& object) {
  const std::vector<double> b = numbers_of(object, "box");
  if (b.size() != 4) return {};
  return {(b[0] + b[2]) / 2, (b[1] + b[3]) / 2};
}

// The first drawn object of a kind whose keys hold the given values.
std::optional<std::string> find(const std::string& json, const std::vector<std::pair<std::string, std::string>>& keys) {
  for (const std::string& o : objects(json)) {
    bool all = true;
    for (const auto& [k, v] : keys) all = all && value_of(o, k) == v;
    if (all) return o;
  }
  return std::nullopt;
}

// --- the scripts --------------------------------------------------------------------

struct Orientation {
  const char* name;
  const char* flag;
};

class PanelScripts : public HeadlessTool, public ::testing::WithParamInterface<Orientation> {
 protected:
  // Runs the game for `steps` from a fixed start with the script so far;
  // writes the frame dump and answers the named fields.
  std::string run(int steps, const std::string& fields) {
    write("input.txt", script);
    const ToolRun r = run_tool(std::string("--now \"2025-06-01 09:30:00\" --seed 5 ") + GetParam().flag +
                               " --save-dir " + path("saves-" + std::to_string(runs++)) + " --steps " +
                               std::to_string(steps) + " --input " + path("input.txt") + " --dump-frame " +
                               path("frame.json") + " --dump " + fields);
    EXPECT_EQ(r.status, 0) << r.err;
    frame = read_all(path("frame.json"));
    return r.out;
  }
  // A tap: pressed at `step`, released in the next.
  void tap(int step, Point p) {
    script += std::to_string(step) + " press " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    script += std::to_string(step + 1) + " release " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
  }
  void add(int step, const std::string& event) { script += std::to_string(step) + " " + event + "\n"; }
  // A device button, found by its picture in the last frame.
  Point device_button(int button) {
    run(first_game_frame + 2, "menu_state");
    const auto icon = find(frame, {{"kind", "sprite"}, {"sheet", "spr_device_icons"}, {"frame", std::to_string(button)}});
    EXPECT_TRUE(icon) << "device button " << button;
    return icon ? centre(*icon) : Point{};
  }
  int step(int n) const { return first_game_frame + n; }

  std::string script;
  std::string frame;
  int runs = 0;
};

TEST_P(PanelScripts, FeedFromTheFeedMenuAndDragAFoodOntoTheFloor) {
  const Point feed_menu = device_button(1);
  tap(step(2), feed_menu);
  std::string fields = run(step(20), "menu_state,section1_x,section1_y,section1_surf,section2_x,section2_y,food_amount");
  ASSERT_EQ(number_of(fields, "menu_state"), 2);
  // The first cell of the grid: its food's picture, drawn into the grid's picture.
  const auto cell = find(frame, {{"kind", "sprite"}, {"sheet", "spr_foods"},
                                 {"target", value_of(fields, "section1_surf")}});
  ASSERT_TRUE(cell) << frame.substr(0, 2000);
  const double food = number_of(*cell, "frame") / 4;  // four bite states per food
  const double stock = numbers_of(fields, "food_amount").at(std::size_t(food));
  const Point on_screen{number_of(*cell, "x") + number_of(fields, "section1_x") + 14,
                        number_of(*cell, "y") + number_of(fields, "section1_y") + 13};
  tap(step(20), on_screen);
  fields = run(step(30), "buy_selected_food");
  ASSERT_EQ(number_of(fields, "buy_selected_food"), food);
  const auto feed = find(frame, {{"kind", "text"}, {"text", "Feed"}, {"colour", "#ffffff"}});
  ASSERT_TRUE(feed);
  tap(step(30), centre(*feed));
  // A hold on the cell picks the food up; released over the scene it lands.
  add(step(45), "press " + std::to_string(on_screen.x) + " " + std::to_string(on_screen.y));
  fields = run(step(58), "food_menu_pickup,section2_x,section2_y");
  EXPECT_EQ(number_of(fields, "food_menu_pickup"), food) << "held for twelve frames";
  const Point floor{number_of(fields, "section2_x") + 285, number_of(fields, "section2_y") + 230};
  add(step(60), "move " + std::to_string(floor.x) + " " + std::to_string(floor.y));
  add(step(62), "release " + std::to_string(floor.x) + " " + std::to_string(floor.y));
  fields = run(step(70), "food_id_list,food_amount,food_menu_pickup,food_y_list");
  EXPECT_EQ(numbers_of(fields, "food_id_list"), (std::vector<double>{food, food}));
  EXPECT_EQ(numbers_of(fields, "food_amount").at(std::size_t(food)), stock - 2);
  EXPECT_EQ(number_of(fields, "food_menu_pickup"), -1);
}

TEST_P(PanelScripts, RenameTheMonsterOnItsInformationPage) {
  tap(step(2), device_button(0));
  run(step(30), "menu_state");
  const auto arrow = find(frame, {{"kind", "sprite"}, {"sheet", "spr_round_button"}});
  ASSERT_TRUE(arrow);
  tap(step(30), centre(*arrow));
  std::string fields = run(step(90), "info_menu_page,info_menu_page_x,section1_x,section1_y,section1_surf");
  ASSERT_EQ(number_of(fields, "info_menu_page"), 1);
  // The empty name's hint on the second page, in the pages' picture.
  const auto hint = find(frame, {{"kind", "text"}, {"text", "Rename"}, {"target", value_of(fields, "section1_surf")}});
  ASSERT_TRUE(hint);
  const Point at = centre(*hint);
  tap(step(90), {at.x + number_of(fields, "section1_x") + 12 - number_of(fields, "info_menu_page_x"),
                 at.y + number_of(fields, "section1_y") + 10});
  run(step(93), "async_wait_rename_monster");
  EXPECT_TRUE(find(frame, {{"kind", "text"}, {"layer", "overlay"}, {"text", "Rename Monster"}})) << "the overlay asks";
  add(step(94), "text \"Pixelmancer Supreme\"");
  add(step(96), "key enter");
  fields = run(step(100), "mon_name_custom");
  EXPECT_EQ(value_of(fields, "mon_name_custom"), "Pixelmancer S") << "thirteen characters kept";
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, PanelScripts,
                         ::testing::Values(Orientation{"Landscape", "--landscape"}, Orientation{"Portrait", "--portrait"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A monster file the global record does not list: the start-up says so in a message.
TEST_F(HeadlessTool, AMessageDialogIsTappedClosed) {
  const auto saves = std::filesystem::path(dir) / "saves";
  std::filesystem::create_directories(saves);
  std::ofstream(saves / "save1.ini", std::ios::binary) << "[alpha]\nmon_stat_id=5\n";
  const std::string base = "--now \"2025-06-01 09:30:00\" --save-dir " + path("saves");
  ToolRun r = run_tool(base + " --steps " + std::to_string(first_game_frame + 4) + " --dump-frame " +
                       path("frame.json") + " --dump dialog_screen");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string frame = read_all(path("frame.json"));
  const auto panel = find(frame, {{"kind", "sprite"}, {"layer", "gui"}, {"sheet", "spr_dialog_panel"}});
  ASSERT_TRUE(panel);
  EXPECT_TRUE(find(frame, {{"kind", "text"}, {"layer", "gui"}}).has_value());
  EXPECT_EQ(number_of(r.out, "dialog_screen"), 1);
  const Point at = centre(*panel);
  const int press = first_game_frame + 20;
  write("input.txt", std::to_string(press) + " press " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n" +
                         std::to_string(press + 1) + " release " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n");
  r = run_tool(base + " --steps " + std::to_string(press + 5) + " --input " + path("input.txt") + " --dump-frame " +
               path("frame.json") + " --dump dialog_screen,dialog_screen_map");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(number_of(r.out, "dialog_screen"), 0);
  EXPECT_NE(r.out.find("\"enable\":0"), std::string::npos) << r.out;
  EXPECT_FALSE(find(read_all(path("frame.json")), {{"sheet", "spr_dialog_panel"}}));
}

}  // namespace
}  // namespace vpet::tooltest
