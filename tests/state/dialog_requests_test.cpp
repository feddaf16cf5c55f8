/*
 * Checks what open_dialog_screen leaves behind: the keys of the request map it is given, and the
 * input lock, tilt origin and candidate lists on the control. The map is reused from one dialog to
 * the next, so each opening has to clear the last request before it writes the new type's
 * defaults. Openers add their own values afterwards. Maps are compared as JSON text, which shows
 * leftover keys, absent keys and wrong values in one check.
 */
#include <gtest/gtest.h>

#include <map>
#include <cmath>
#include <set>

#include "state/dialog_requests.h"
#include "state/field_registry.h"
#include "support/started_game.h"

namespace vpet {
namespace {

// FieldView holds a pointer to a non-const map, hence the cast. Nothing may be written through
// this view, since callers pass their map as const.
std::string dump_map(const rt::Map& m) {
  rt::JsonWriter w;
  FieldView v;
  v.kind = FieldKind::map;
  v.map = const_cast<rt::Map*>(&m);
  write_field_json(v, w);
  return w.str();
}

// Each type's whole request right after opening, as its dump (keys sorted).
const std::map<int, std::string>& expected_requests() {
  // The test below walks these entries, so a new dialog type is covered only once it has one here.
  // Types 4 and 15 have the same defaults apart from the type itself. The smallest request holds
  // just enable, message and type.
  static const std::map<int, std::string> m = {
      {dialog_message, R"({"enable":1,"message":"","type":0})"},
      {dialog_items_received, R"({"enable":1,"message":"","type":1})"},
      {2, R"({"enable":1,"message":"","type":2})"},
      {dialog_stat_increase, R"({"enable":1,"message":"","type":3})"},
      {dialog_card_view,
       R"({"animation_counter1":0,"animation_counter2":0,"card_glow_animation_counter":1,)"
       R"("card_glow_pulse_counter":0,"card_id":1,"enable":1,"float_animation_counter1":0,)"
       R"("float_animation_counter2":0,"message":"","sell_button_expanded":0,"show_card_buttons":1,)"
       R"("show_info_overlay":0,"type":4})"},
      {dialog_evolution, R"({"counter":0,"enable":1,"message":"","state":0,"type":5})"},
      {dialog_card_evolution,
       R"({"add_food":[-1,-1,-1],"add_food_amount":0,"add_food_menu":0,"add_food_menu_animation":0,)"
       R"("card_id":0,"enable":1,"message":"","sel_food":-1,"type":6})"},
      {dialog_food_unlocked, R"({"counter":0,"enable":1,"item_id":0,"message":"","type":7})"},
      {dialog_hatching, R"({"counter":0,"enable":1,"message":"","state":0,"type":8})"},
      {dialog_decks, R"({"enable":1,"message":"","type":9})"},
      {dialog_tutorial_pages, R"({"enable":1,"message":"","step":0,"type":10})"},
      {dialog_shop_item, R"({"enable":1,"message":"","type":11})"},
      {dialog_pack_opening,
       R"({"animation_state":0,"animation_var1":0,"animation_var2":0,"card_count":0,"enable":1,)"
       R"("message":"","mouse_press_y":0,"type":12})"},
      {13, R"({"enable":1,"message":"","type":13})"},
      {dialog_collect_card, R"({"enable":1,"message":"","type":14})"},
      {dialog_collection_card,
       R"({"animation_counter1":0,"animation_counter2":0,"card_glow_animation_counter":1,)"
       R"("card_glow_pulse_counter":0,"card_id":1,"enable":1,"float_animation_counter1":0,)"
       R"("float_animation_counter2":0,"message":"","sell_button_expanded":0,"show_card_buttons":1,)"
       R"("show_info_overlay":0,"type":15})"},
      {dialog_rating_offer, R"({"counter1":0,"enable":1,"message":"","type":16})"},
      {17, R"({"enable":1,"message":"","type":17})"},
  };
  return m;
}

TEST(DialogRequests, OpeningLeavesExactlyTheNewTypesKeys) {
  StartedGame g;
  control& c = g.c();
  for (const auto& [type, expected] : expected_requests()) {
    SCOPED_TRACE("type " + std::to_string(type));
    // The request held another dialog, with keys its opener added.
    open_dialog_screen(c, dialog_pack_opening, c.dialog_screen_map);
    open_dialog_screen(c, dialog_card_evolution, c.dialog_screen_map);
    // No type has booster_pack_result0 among its defaults, so if it survives it shows up as an
    // extra key. The message and enable are changed from their defaults so that an opening which
    // leaves them alone fails as well.
    c.dialog_screen_map.set("booster_pack_result0", 17);
    c.dialog_screen_map.set("message", "Daily Goal Complete");
    c.dialog_screen_map.set("enable", 0);

    open_dialog_screen(c, type, c.dialog_screen_map);
    EXPECT_EQ(dump_map(c.dialog_screen_map), expected);
  }
}

TEST(DialogRequests, OpeningLocksInputAndTakesThePresentTilt) {
  struct Case {
    double lock_before, dialog_before;
  };
  // The lock must end at 10 from 0, 3 and 25 alike: it is set, neither added to nor kept when it
  // is already longer. The second case opens while a dialog is already showing, and the flag stays
  // 1.
  for (const Case& k : {Case{0, 0}, Case{3, 1}, Case{25, 0}}) {
    StartedGame g;
    control& c = g.c();
    c.menu_changed_delay = k.lock_before;
    c.dialog_screen = k.dialog_before;
    c.tilt_x_filtered = 0.25;
    c.tilt_y_filtered = -0.75;
    // Both origins start far from the filtered tilt, so the checks below pass only if the opening
    // copies the present values into them.
    c.tilt_origin_x = 9;
    c.tilt_origin_y = 9;
    open_dialog_screen(c, dialog_message, c.dialog_screen_map);
    EXPECT_EQ(c.menu_changed_delay, 10) << "lock was " << k.lock_before;
    EXPECT_EQ(c.dialog_screen, 1);
    EXPECT_EQ(c.tilt_origin_x, 0.25);
    EXPECT_EQ(c.tilt_origin_y, -0.75);
  }
}

TEST(DialogRequests, TheOverlayLeavesThePrimaryRequestAlone) {
  StartedGame g;
  control& c = g.c();
  open_dialog_screen(c, dialog_card_view, c.dialog_screen_map);
  // 42 differs from the default card_id of 1, so resetting the primary request by mistake would
  // change its dump.
  c.dialog_screen_map.set("card_id", 42);
  const std::string primary = dump_map(c.dialog_screen_map);
  open_dialog_screen(c, dialog_tutorial_pages, c.dialog_screen_map2);
  EXPECT_EQ(dump_map(c.dialog_screen_map), primary);
  EXPECT_EQ(c.dialog_screen_map2.num("type"), dialog_tutorial_pages);
}

TEST(DialogRequests, SecondOpeningInOneStepWins) {
  StartedGame g;
  control& c = g.c();
  open_dialog_screen(c, dialog_message, c.dialog_screen_map);
  c.dialog_screen_map.set("message", "ERROR\nFound 1 monster save files that were not expected.");
  open_dialog_screen(c, dialog_message, c.dialog_screen_map);
  // The text has to be set after opening, because opening puts the message back to empty. This is
  // also why the first text is gone and the map still has only its three basic keys.
  c.dialog_screen_map.set("message", "ERROR\n1 monster save files are missing.");
  EXPECT_EQ(c.dialog_screen_map.text("message"), "ERROR\n1 monster save files are missing.");
  EXPECT_EQ(c.dialog_screen_map.size(), 3u);
}

TEST(DialogRequests, CardEvolutionStartsWithEmptyCandidateLists) {
  StartedGame g;
  control& c = g.c();
  // Both lists start filled, so the test can tell emptied lists from untouched ones. Opening the
  // card view must leave them alone; opening card evolution must clear both.
  c.temp_factor_list.assign({1, 2});
  c.temp_factor_list2.assign({3});
  open_dialog_screen(c, dialog_card_view, c.dialog_screen_map);
  EXPECT_EQ(c.temp_factor_list.size(), 2u) << "only the card evolution dialog makes them";
  open_dialog_screen(c, dialog_card_evolution, c.dialog_screen_map);
  EXPECT_TRUE(c.temp_factor_list.empty());
  EXPECT_TRUE(c.temp_factor_list2.empty());
}

TEST(DialogRequests, ATypeThatIsNoWholeNumberGetsNoDefaultKeys) {
  StartedGame g;
  control& c = g.c();
  // 4.5 must not be cut down to 4, which would bring in the card view's keys. -1 and 99 are whole
  // but match none of the listed types, and NAN equals no number. Each still gets the three basic
  // keys and the input lock.
  for (double t : {4.5, -1.0, 99.0, std::nan("")}) {
    open_dialog_screen(c, t, c.dialog_screen_map);
    EXPECT_EQ(c.dialog_screen_map.size(), 3u) << t;
    EXPECT_EQ(c.menu_changed_delay, 10);
  }
}

}  // namespace
}  // namespace vpet
