// A food dragged from the feed screen and released over the scene lands on
// the floor, at most ten pieces, and only from stock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/catalogue.h"
#include "art/sheet_ids.h"
#include "art/sound_bank.h"
#include "frame_fixture.h"
#include "platform/runtime/world.h"
#include "shell/control.h"
#include "shell/layout.h"
#include "state/game_state.h"
#include "support/log_capture.h"

namespace vpet::shelltest {
namespace {

// The id is a double, like the state fields it is written to and compared with, so each use as an
// index needs the cast to size_t.
constexpr double food = 3;

// A game dragging `food` with three in stock, the monster at scale 5 on its floor line.
struct DragGame {
  // The drag is set up by writing the pickup field directly, with no press on a food beforehand. A
  // single release frame is then enough to finish it.
  explicit DragGame(bool portrait = false) {
    control& c = g.c();
    if (portrait) {
      c.orientation = 1;
      set_screen_orientation(c, g.w());
    }
    c.mon_scale = 5;
    c.mon_dy = 170;
    c.food_amount[std::size_t(food)] = 3;
    c.food_menu_pickup = food;
    c.food_menu_hold = -1;
  }
  control& c() { return g.c(); }
  // The pointer released at (dx, dy) from section 2's origin.
  void release_at_scene(double dx, double dy) { g.frame(release_at(c().section2_x + dx, c().section2_y + dy)); }
  // Counts plays of the sound, not pieces landed. With ten pieces already down the sound still
  // plays once although nothing is added.
  int drops() { return g.game.rig.audio().count(sound_boop1); }
  // As a member it is built before the constructor body runs, so the body overwrites the fields of
  // a game that has already started.
  FrameGame g;
};

struct DropCase {
  const char* name;
  bool portrait;
  double dx, dy;  // from section 2's origin
  double stock, pieces_down;
  // Expected.
  bool lands;
  // Both are fractions kept within 0 to 1, and they are read only when the piece lands. For
  // example dx 283 gives (283 - 138) / 290 = 0.5 and dy 186 gives (261 - 186) / 150 = 0.5, while
  // dx 10 would be negative and is held at 0.
  double position, height;
  bool sound;
};

class FoodDrop : public ::testing::TestWithParam<DropCase> {};

TEST_P(FoodDrop, LandsOnTheFloorWithinItsBounds) {
  const DropCase& k = GetParam();
  DragGame d(k.portrait);
  control& c = d.c();
  // Replaces the three in stock that the constructor gave, so it has to come after it.
  c.food_amount[std::size_t(food)] = k.stock;
  // The five lists run in parallel, one entry in each per piece, so a piece is pushed to all of
  // them. The id used here is 1, which keeps these pieces apart from the dragged food 3 when the
  // last entry is checked.
  for (int i = 0; i < k.pieces_down; ++i) {
    c.food_id_list.push_back(1), c.food_pos_list.push_back(0.5), c.food_y_list.push_back(0);
    c.food_date_list.push_back(1), c.food_bites_list.push_back(0);
  }
  d.release_at_scene(k.dx, k.dy);

  // The drag is over after the release whether or not the piece landed.
  EXPECT_EQ(c.food_menu_pickup, -1);
  const std::size_t pieces = std::size_t(k.pieces_down) + (k.lands ? 1 : 0);
  for (const rt::List* l : {&c.food_id_list, &c.food_pos_list, &c.food_y_list, &c.food_date_list, &c.food_bites_list})
    ASSERT_EQ(l->size(), pieces);
  // Stock is spent only by a piece that lands. The case with ten down keeps its 3 even though its
  // sound plays.
  EXPECT_EQ(c.food_amount[std::size_t(food)], k.lands ? k.stock - 1 : k.stock);
  EXPECT_EQ(d.drops(), k.sound ? 1 : 0);
  if (!k.lands) return;
  EXPECT_EQ(c.food_id_list.back(), food);
  EXPECT_DOUBLE_EQ(c.food_pos_list.back(), k.position);
  EXPECT_DOUBLE_EQ(c.food_y_list.back(), k.height);
  // The clock is read after the frame, so this holds only while it stands still between the drop
  // and the check.
  EXPECT_EQ(c.food_date_list.back(), d.g.w().clock.now());
  EXPECT_EQ(c.food_bites_list.back(), 0);
}

// b = 30 + 16 x 5 = 110: the floor runs from 28 + 110 to 28 + 110 + 290 across
// the scene; the height is (170 - 20 + 111 - dy) / 150.
INSTANTIATE_TEST_SUITE_P(
    Cases, FoodDrop,
    ::testing::Values(DropCase{"middle_of_the_floor", false, 283, 186, 3, 0, true, 0.5, 0.5, true},
                      DropCase{"middle_in_portrait", true, 283, 186, 3, 0, true, 0.5, 0.5, true},
                      DropCase{"first_spot_of_the_floor", false, 138, 261, 3, 0, true, 0, 0, true},
                      DropCase{"last_spot_of_the_floor", false, 428, 111, 3, 0, true, 1, 1, true},
                      DropCase{"far_left_edge", false, 10, 200, 3, 0, true, 0, 61.0 / 150, true},
                      DropCase{"far_right_edge", false, 560, 200, 3, 0, true, 1, 61.0 / 150, true},
                      DropCase{"high_above_the_floor", false, 283, 20, 3, 0, true, 0.5, 1, true},
                      DropCase{"below_the_floor", false, 283, 390, 3, 0, true, 0.5, 0, true},
                      DropCase{"nine_pieces_down", false, 283, 186, 3, 9, true, 0.5, 0.5, true},
                      DropCase{"ten_pieces_down_sounds_but_keeps_stock", false, 283, 186, 3, 10, false, 0, 0, true},
                      DropCase{"last_piece_in_stock", false, 283, 186, 1, 0, true, 0.5, 0.5, true},
                      DropCase{"none_in_stock", false, 283, 186, 0, 0, false, 0, 0, false},
                      DropCase{"landscape_left_of_the_device", false, -1, 100, 3, 0, false, 0, 0, false},
                      DropCase{"landscape_above_the_device", false, 283, -1, 3, 0, false, 0, 0, false},
                      DropCase{"portrait_left_of_the_device_lands", true, -1, 100, 3, 0, true, 0, 1, true},
                      DropCase{"portrait_above_the_device", true, 283, -1, 3, 0, false, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FoodDrag, TheFoodFollowsThePointerTenTimesItsSize) {
  // Declared before the game so that it is destroyed after it, since the setup passes on a bare
  // pointer to the art.
  auto art = make_game_art();
  GameSetup setup = GameSetup::in_memory();
  setup.sheets = art.get();
  FrameGame g(setup);
  control& c = g.c();
  c.food_amount[std::size_t(food)] = 3;
  c.food_menu_pickup = food;
  g.frame(hold_at(700, 300));
  const std::vector<SpriteRecord> foods = g.canvas().sprites(spr_foods);
  ASSERT_EQ(foods.size(), 1u);
  EXPECT_EQ(foods[0].frame, int(c.food[std::size_t(food)].first_frame));
  EXPECT_EQ(foods[0].x, 700);
  EXPECT_EQ(foods[0].y, 300);
  EXPECT_EQ(foods[0].xscale, 10);
  EXPECT_EQ(foods[0].yscale, 10);
  EXPECT_EQ(c.food_menu_pickup, food) << "still dragged while held";
  EXPECT_TRUE(c.food_id_list.empty());
}

TEST(FoodDrag, ADialogEndsTheDrag) {
  DragGame d;
  d.c().food_menu_hold = food;
  d.g.open_dialog();
  // The pointer is still held here, so it is the dialog and not a release that clears both fields.
  d.g.frame(hold_at(800, 400));
  EXPECT_EQ(d.c().food_menu_pickup, -1);
  EXPECT_EQ(d.c().food_menu_hold, -1);
  // This is the spot where the middle_of_the_floor case lands a piece, so the empty list comes
  // from the ended drag and not from the position.
  d.release_at_scene(283, 186);
  EXPECT_TRUE(d.c().food_id_list.empty());
  EXPECT_EQ(d.c().food_amount[std::size_t(food)], 3);
}

TEST(FoodDrag, ADraggedIdThatIsNoFoodEndsTheDragWithALogLine) {
  // A bare cast to an index would turn -0.5 into 0 and 2.5 into 2, so a range check made after the
  // cast would let both through.
  for (double bad : {-0.5, 999.0, 2.5}) {
    LogCapture log;
    DragGame d;
    d.c().food_menu_pickup = bad;
    d.release_at_scene(283, 186);
    EXPECT_TRUE(d.c().food_id_list.empty()) << bad;
    // A negative pickup is only required to drop nothing. The reset to -1 and the log line are
    // expected for 999 and 2.5 alone.
    if (bad >= 0) {
      EXPECT_EQ(d.c().food_menu_pickup, -1) << bad;
      EXPECT_TRUE(log.mentions("is not a food")) << bad;
    }
  }
}

}  // namespace
}  // namespace vpet::shelltest
