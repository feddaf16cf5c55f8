// How a frame is composed: the sections drawn directly or from the cache,
// the blur and the parallax by state, the card pool, the full-screen menu,
// the veil and the two dialog layers, and which layer takes the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_fixture.h"
#include "platform/runtime/world.h"
#include "shell/control.h"
#include "shell/layout.h"
#include "state/dialog_requests.h"
#include "state/game_state.h"
#include "state/item_grants.h"
#include "state/menu_states.h"
#include "support/case_names.h"
#include "support/log_capture.h"
#include "ui/buttons.h"
#include "ui/dropped_items.h"
#include "ui/press.h"

namespace vpet::shelltest {
namespace {

using Strings = std::vector<std::string>;

// The surface id is kept as a number in the state. Read it again after a pass that may have remade
// the cache, because the id can change.
int cache_of(control& c) { return int(c.all_sections_surface); }

// The black rectangles over the whole view drawn onto the screen.
std::vector<RectCmd> veils(FrameGame& g) {
  std::vector<RectCmd> out;
  for (const DrawRecord& r : g.on_screen(DrawKind::rect)) {
    const RectCmd& k = r.as<RectCmd>();
    // Only an exact cover of the view counts, whatever its alpha, so a faint veil is found as well
    // as a full one.
    if (k.c1 == c_black && k.x1 == 0 && k.y1 == 0 && k.x2 == g.canvas().view_width() &&
        k.y2 == g.canvas().view_height())
      out.push_back(k);
  }
  return out;
}

// --- direct drawing ------------------------------------------------------------

TEST(FrameDirect, TheSectionsInTheirOrderAtTheirOrigins) {
  FrameGame g;
  control& c = g.c();
  // The swipe moves section 2 alone: its x is expected 40 to the left, while sections 1 and 3 stay
  // at their origins.
  c.device_swipe_x = -40;
  // Cleared first, so the 1 expected after the pass can only have been set by the pass itself.
  c.all_sections_surface_redraw = 0;
  g.draw();
  EXPECT_EQ(g.order(), (Strings{"section2", "section1", "section3"}));
  const ScreenCall s2 = g.calls("section2")[0], s1 = g.calls("section1")[0], s3 = g.calls("section3")[0];
  EXPECT_EQ(s2.x, c.section2_x - 40);
  EXPECT_EQ(s2.y, c.section2_y);
  EXPECT_EQ(s1.x, c.section1_x);
  EXPECT_EQ(s1.y, c.section1_y);
  EXPECT_EQ(s3.x, c.section3_x);
  EXPECT_EQ(s3.y, c.section3_y);
  EXPECT_EQ(s3.secondary, 0);
  for (const ScreenCall& k : g.log.calls) {
    EXPECT_FALSE(k.input_off) << k.what;
    EXPECT_EQ(k.target, -1) << k.what;
  }
  // The cache is made at the view's size and flagged, so it is fresh when a cover begins.
  ASSERT_TRUE(g.canvas().surface_exists(cache_of(c)));
  EXPECT_EQ(g.canvas().surface_width(cache_of(c)), g.canvas().view_width());
  EXPECT_EQ(g.canvas().surface_height(cache_of(c)), g.canvas().view_height());
  EXPECT_EQ(c.all_sections_surface_redraw, 1);
  EXPECT_TRUE(g.on_screen(DrawKind::surface_draw).empty());
  EXPECT_EQ(c.half_screen_menu, 0);
}

struct SlotBarCase {
  const char* name;
  DeviceKind device;
  Display display;
  bool second_slot_used;
  double menu;
  bool bar;
  // Read only when a bar is expected, so the other cases leave them at 0.
  double x, y;
};

class SecondSlotBar : public ::testing::TestWithParam<SlotBarCase> {};

// The second bar needs three things together: a used second slot, a menu other than the deck
// editor, and a view with room to spare. Each case without a bar lacks one of them.
TEST_P(SecondSlotBar, DrawnOnlyWhenTheViewHasRoomForIt) {
  const SlotBarCase& k = GetParam();
  GameSetup setup = GameSetup::in_memory();
  setup.profile.device = k.device;
  setup.display = k.display;
  FrameGame g(setup);
  // The slot counts as used when its file id is 1 and as empty when it is -1.
  g.c().monster_file_id[1] = k.second_slot_used ? 1 : -1;
  g.c().menu_state = k.menu;
  g.draw();
  const std::vector<ScreenCall> bars = g.calls("section3");
  // The first slot's bar is drawn in every case, so the second one shows as an extra section3 call
  // with secondary set to 1.
  ASSERT_EQ(bars.size(), k.bar ? 2u : 1u);
  EXPECT_EQ(bars[0].secondary, 0);
  if (!k.bar) return;
  EXPECT_EQ(bars[1].secondary, 1);
  EXPECT_EQ(bars[1].x, k.x);
  EXPECT_EQ(bars[1].y, k.y);
  EXPECT_FALSE(bars[1].input_off);
}

// Room depends on the shape of the display. In portrait 1200 / 540 is about 2.22 and leaves space,
// while 1920 / 1080 is about 1.78 and does not. In landscape it is the squarer 2048 / 1536, about
// 1.33, that has room, and the wider ones have none. The expected y of 1216 is more than the
// display's 1200, so positions are in view units and not in display pixels.
INSTANTIATE_TEST_SUITE_P(
    Cases, SecondSlotBar,
    ::testing::Values(
        SlotBarCase{"tall_phone_two_slots", DeviceKind::android, {540, 1200, 1}, true, menu_title, true, 4, 1216},
        SlotBarCase{"tall_phone_one_slot", DeviceKind::android, {540, 1200, 1}, false, menu_title, false, 0, 0},
        SlotBarCase{"tall_phone_deck_editor", DeviceKind::android, {540, 1200, 1}, true, menu_deck, false, 0, 0},
        SlotBarCase{"base_phone", DeviceKind::android, {1080, 1920, 1}, true, menu_title, false, 0, 0},
        SlotBarCase{"tablet_4_3_landscape", DeviceKind::android, {2048, 1536, 0}, true, menu_info, true, 228, 704},
        SlotBarCase{"wide_landscape_phone", DeviceKind::android, {1200, 540, 2}, true, menu_title, false, 0, 0},
        SlotBarCase{"desktop_landscape", DeviceKind::desktop, {1920, 1080, 0}, true, menu_title, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameDirect, TheDeckEditorDrawsItsCardPoolBesideThePanel) {
  FrameGame g;
  control& c = g.c();
  c.menu_state = menu_deck;
  g.draw();
  EXPECT_EQ(g.order(), (Strings{"section2", "section1", "section3", "card_pool"}));
  EXPECT_FALSE(g.calls("card_pool")[0].input_off);
  EXPECT_EQ(c.half_screen_menu, 1);
  // Behind a dialog the pool is only part of the snapshot.
  g.open_dialog();
  // The draw pass leaves the veil as it is, so it is set by hand. Above 0 it makes the frame go
  // through the cache; at 0 the sections would still be drawn directly.
  c.dialog_screen_fade = 0.05;
  // The deck editor is frozen behind a dialog, so without this flag the pass would reuse the old
  // cache and record no card_pool call.
  c.all_sections_surface_redraw = 1;
  g.draw();
  EXPECT_EQ(c.half_screen_menu, 0);
  ASSERT_EQ(g.calls("card_pool").size(), 1u);
  EXPECT_EQ(g.calls("card_pool")[0].target, cache_of(c));
  EXPECT_TRUE(g.calls("card_pool")[0].input_off);
}

// --- the cache, its blur and its parallax ----------------------------------------

struct CacheCase {
  const char* name;
  // The state before the pass. The last value says whether the cache already holds the full-screen
  // menu, which decides if it must be redrawn.
  double menu, menu_prev, dialog, veil, graphics, layout, menu_in_cache;
  // Expected.
  bool sections_redrawn, menu_into_cache;
  // Falls from 1 to 0 as the veil grows to 0.5, that is 1 - 2 x veil: a veil of 0.05 gives 0.9 and
  // one of 0.25 gives 0.5.
  double sharp_alpha;  // -1: no sharp picture
  double radius, quality, dx, dy;
  bool menu_live;
};

class CachedFrame : public ::testing::TestWithParam<CacheCase> {};

// One pass is drawn to make the cache, the state is then written field by field, and a second pass
// is checked. The checks follow the picture's path: what went into the cache, how the cache was
// shown, and what was drawn live on top.
TEST_P(CachedFrame, BlurTiltAndRedrawFollowTheState) {
  const CacheCase& k = GetParam();
  FrameGame g;
  control& c = g.c();
  g.draw();  // the cache exists
  c.menu_state = k.menu;
  // A previous menu that differs from the current one means the cover begins in this pass. The
  // tilt origin is then taken afresh and the offset is 0, as the began_this_frame case expects.
  c.menu_state_prev = k.menu_prev;
  c.dialog_screen = k.dialog;
  c.dialog_screen_fade = k.veil;
  c.graphics_setting = k.graphics;
  c.screen_layout = k.layout;
  c.fullscreen_menu_drawn = k.menu_in_cache;
  // The first pass left this at 1. Cleared, it leaves the state as the only reason for a redraw.
  c.all_sections_surface_redraw = 0;
  c.use_tilt = 1;
  c.tilt_x_filtered = 0.3, c.tilt_y_filtered = -0.1;
  c.tilt_origin_x = 0.1, c.tilt_origin_y = 0.1;
  g.draw();

  const int cache = cache_of(c);
  // Keeps the calls whose target was the cache, in drawing order, so that the names can be
  // compared as one list.
  const std::vector<ScreenCall> into_cache = [&] {
    std::vector<ScreenCall> out;
    for (const ScreenCall& s : g.log.calls)
      if (s.target == cache) out.push_back(s);
    return out;
  }();
  Strings names;
  for (const ScreenCall& s : into_cache) {
    names.push_back(s.what);
    EXPECT_TRUE(s.input_off) << s.what << " is drawn into the cache with input off";
  }
  Strings want;
  // The assignment replaces the whole list, so it has to come before the menu is appended. The
  // menu goes into the cache only as part of a redraw, after the sections.
  if (k.sections_redrawn) want = {"section2", "section1", "section3"};
  if (k.menu_into_cache) want.push_back("fullscreen");
  EXPECT_EQ(names, want);
  // A redraw sets the flag to whether the menu was included. Without a redraw the cache is
  // unchanged, and so is the flag.
  EXPECT_EQ(c.fullscreen_menu_drawn, k.sections_redrawn ? (k.menu_into_cache ? 1 : 0) : k.menu_in_cache);
  EXPECT_EQ(c.all_sections_surface_redraw, 0);

  // The sharp picture, then the blurred copy at the same offset.
  const std::vector<DrawRecord> shown = g.on_screen(DrawKind::surface_draw);
  // At a full veil the sharp picture would have no alpha left, so it is skipped and only the
  // blurred one is drawn.
  ASSERT_EQ(shown.size(), k.sharp_alpha >= 0 ? 2u : 1u);
  if (k.sharp_alpha >= 0) {
    const SurfaceCmd& sharp = shown[0].as<SurfaceCmd>();
    EXPECT_EQ(sharp.surface, cache);
    EXPECT_DOUBLE_EQ(sharp.alpha, k.sharp_alpha);
    EXPECT_DOUBLE_EQ(sharp.x, k.dx);
    EXPECT_DOUBLE_EQ(sharp.y, k.dy);
  }
  const SurfaceCmd& blurred = shown.back().as<SurfaceCmd>();
  EXPECT_DOUBLE_EQ(blurred.x, k.dx);
  EXPECT_DOUBLE_EQ(blurred.y, k.dy);
  EXPECT_EQ(blurred.alpha, 1);
  ASSERT_EQ(g.canvas().count(DrawKind::blur), 1);
  // The search goes through all records and not only those on the screen, because the blur may be
  // recorded with another target.
  for (const DrawRecord& r : g.canvas().records()) {
    if (r.kind != DrawKind::blur) continue;
    EXPECT_DOUBLE_EQ(r.as<BlurArgs>().u_threshold, k.radius);
    EXPECT_EQ(r.as<BlurArgs>().quality, k.quality == 1 ? BlurQuality::high : BlurQuality::low);
  }

  const std::vector<ScreenCall> live = g.calls("fullscreen");
  // A frozen menu also logs a fullscreen call, with the cache as its target, so a call alone does
  // not prove that it is live.
  const bool drawn_live = !live.empty() && live.back().target == -1;
  EXPECT_EQ(drawn_live, k.menu_live);
  if (drawn_live) {
    EXPECT_FALSE(live.back().input_off);
    EXPECT_EQ(live.back().x, c.fullscreen_x);
    EXPECT_EQ(live.back().y, c.fullscreen_y);
  }
  // No section is drawn directly under a cover.
  for (const ScreenCall& s : g.log.calls)
    if (s.what != "fullscreen") EXPECT_EQ(s.target, cache) << s.what;
}

// The tilt since the cover began is (0.2, -0.2); landscape swaps the axes.
constexpr double across = 50 * (0.3 - 0.1), down = 50 * (-0.1 - 0.1);

// Across is 10 and down is -10, so landscape moves the picture by (-10, 10) and portrait by (10,
// -10). Under a full-screen menu the offset and the radius of 0.01 apply in full. Elsewhere they
// grow with the veil: 0.25 gives half the offset and 0.005, and 0.2 gives 0.4 of the offset and
// 0.004. Low graphics keeps the radius at 0.01 and does not redraw the sections.
INSTANTIATE_TEST_SUITE_P(
    Cases, CachedFrame,
    ::testing::Values(CacheCase{"full_screen_menu", menu_evo_tree, menu_evo_tree, 0, 0, 1, 0, 0,  //
                                false, false, 1, 0.01, 1, down, across, true},
                      CacheCase{"full_screen_menu_portrait", menu_evo_tree, menu_evo_tree, 0, 0, 1, 1, 0,  //
                                false, false, 1, 0.01, 1, across, down, true},
                      CacheCase{"full_screen_menu_began_this_frame", menu_evo_tree, menu_info, 0, 0, 1, 0, 0,  //
                                false, false, 1, 0.01, 1, 0, 0, true},
                      CacheCase{"full_screen_cache_lets_the_menu_go", menu_card_collection, menu_card_collection, 0, 0,
                                1, 0, 1,  //
                                true, false, 1, 0.01, 1, down, across, true},
                      CacheCase{"dialog_over_full_screen_freezes_it", menu_evo_tree, menu_evo_tree, 1, 0.05, 1, 0,
                                0,  //
                                true, true, 0.9, 0.01, 1, down, across, false},
                      CacheCase{"dialog_over_full_screen_frozen", menu_evo_tree, menu_evo_tree, 1, 0.25, 1, 0, 1,  //
                                false, false, 0.5, 0.01, 1, down, across, false},
                      CacheCase{"dialog_over_home_stays_live", menu_title, menu_title, 1, 0.25, 1, 0, 0,  //
                                true, false, 0.5, 0.005, 0, down / 2, across / 2, false},
                      CacheCase{"dialog_over_home_low_graphics", menu_title, menu_title, 1, 0.25, 0, 0, 0,  //
                                false, false, 0.5, 0.01, 0, down / 2, across / 2, false},
                      CacheCase{"dialog_over_deck_editor_frozen", menu_deck, menu_deck, 1, 0.25, 1, 0, 0,  //
                                false, false, 0.5, 0.005, 0, down / 2, across / 2, false},
                      CacheCase{"full_veil_only_blurred", menu_info, menu_info, 1, 0.5, 1, 1, 0,  //
                                true, false, -1, 0.01, 0, across, down, false},
                      CacheCase{"veil_clearing_after_the_dialog", menu_info, menu_info, 0, 0.2, 1, 0, 0,  //
                                false, false, 0.6, 0.004, 0, down * 0.4, across * 0.4, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameCache, ALostCacheIsMadeAgainAndRedrawn) {
  FrameGame g;
  control& c = g.c();
  g.open_dialog();
  c.menu_state = menu_evo_tree;
  // Only draw passes run in this test, so the veil stays where it is put and every pass uses the
  // cache.
  c.dialog_screen_fade = 0.5;
  g.draw();
  // The id is kept because the field will hold a new one once the cache has been remade.
  const int first = cache_of(c);
  EXPECT_EQ(g.calls("fullscreen").size(), 1u);
  g.draw();
  EXPECT_TRUE(g.calls("fullscreen").empty()) << "frozen: drawn once";
  g.canvas().drop_surface(first);
  g.draw();
  EXPECT_NE(cache_of(c), first);
  ASSERT_EQ(g.calls("fullscreen").size(), 1u);
  // The frozen menu must go back into the new cache, or the dialog would stand over a picture
  // without it.
  EXPECT_EQ(g.calls("fullscreen")[0].target, cache_of(c));
}

TEST(FrameCache, ADialogOverAFullScreenMenuFreezesItAndClosingBringsItBack) {
  FrameGame g;
  control& c = g.c();
  // Both fields are set, so the first frame does not see a change of menu.
  c.menu_state = c.menu_state_prev = menu_tournament_view;
  g.frame();
  ASSERT_EQ(g.calls("fullscreen").size(), 1u);
  EXPECT_EQ(g.calls("fullscreen")[0].target, -1);
  EXPECT_FALSE(g.calls("fullscreen")[0].input_off);

  g.open_dialog();
  // The veil is still 0 in this draw pass, but the full-screen menu already covers the sections,
  // so the frame goes through the cache and the menu can be frozen at once.
  g.frame();
  ASSERT_EQ(g.calls("fullscreen").size(), 1u);
  EXPECT_EQ(g.calls("fullscreen")[0].target, cache_of(c));
  EXPECT_TRUE(g.calls("fullscreen")[0].input_off);
  for (int i = 0; i < 5; ++i) {
    g.frame();
    EXPECT_TRUE(g.calls("fullscreen").empty());
  }

  // The answer is read in the GUI pass, after this frame's draw pass is done. The menu therefore
  // comes back only in the frame after it.
  g.log.primary_answer = 1;
  g.frame();
  EXPECT_EQ(c.dialog_screen, 0);
  g.log.primary_answer = 0;
  g.frame();
  // The cache lets the menu go, and the menu is live on top again.
  ASSERT_EQ(g.calls("fullscreen").size(), 1u);
  EXPECT_EQ(g.calls("fullscreen")[0].target, -1);
  // The sections are drawn once more to replace the cached picture that had the menu in it.
  // Otherwise the live menu would lie over its own blurred copy.
  EXPECT_EQ(g.calls("section1").size(), 1u);
  EXPECT_EQ(c.fullscreen_menu_drawn, 0);
}

// --- the veil and the dialog layers ---------------------------------------------

TEST(FrameVeil, GrowsToExactlyHalfInTenPassesAndClearsToExactlyNothingInTen) {
  FrameGame g;
  control& c = g.c();
  // Gives the strip of received items something to show, so its absence under the dialog means
  // that it was hidden.
  add_received_item(c, item_type_money, 10, 0);
  c.droped_item_list_time = 100;
  g.open_dialog();
  // Runs two passes beyond the ten needed, to show that the veil stops at 0.5.
  for (int pass = 1; pass <= 12; ++pass) {
    g.gui();
    // Compared exactly, so the veil may not drift. Adding 0.05 three times in doubles gives
    // slightly more than 0.15, which would already fail at pass 3.
    const double want = (pass < 10 ? pass : 10) / 20.0;
    EXPECT_EQ(c.dialog_screen_fade, want) << "pass " << pass;
    const std::vector<RectCmd> veil = veils(g);
    ASSERT_EQ(veil.size(), 1u);
    EXPECT_EQ(veil[0].alpha, want);
    EXPECT_EQ(g.on_screen(DrawKind::rect).size(), 1u) << "nothing else: the strip is hidden";
  }
  EXPECT_EQ(c.dialog_screen_fade, 0.5);
  EXPECT_EQ(c.droped_item_list_time, 100) << "the strip waits while a dialog is up";

  g.log.primary_answer = 1;
  // The closing pass leaves the veil at 0.5. The count down starts with the next one, where pass 1
  // gives 9 / 20 = 0.45.
  g.gui();
  EXPECT_EQ(c.dialog_screen, 0);
  g.log.primary_answer = 0;
  for (int pass = 1; pass <= 11; ++pass) {
    g.gui();
    EXPECT_EQ(c.dialog_screen_fade, (pass < 10 ? 10 - pass : 0) / 20.0) << "pass " << pass;
    // No black rectangle is drawn once the dialog is gone, although the veil's value is still
    // above 0. From here on it only steers the blur and the cache.
    EXPECT_TRUE(veils(g).empty());
  }
  EXPECT_EQ(c.dialog_screen_fade, 0);
  // The strip's time drops by one in each of the eleven passes, from 100 to 89. The closing pass
  // does not count.
  EXPECT_EQ(c.droped_item_list_time, 100 - 11) << "the strip shows again as the veil clears";
}

struct CloseCase {
  const char* name;
  bool primary, overlay;
  double primary_answer, overlay_answer;
  // Expected after one pass.
  double primary_enable, overlay_enable, dialog_screen, lock;
  Strings drawn;
};

class DialogLayers : public ::testing::TestWithParam<CloseCase> {};

TEST_P(DialogLayers, EachLayerClosesOnItsOwn) {
  const CloseCase& k = GetParam();
  FrameGame g;
  control& c = g.c();
  // Both layers are opened and then switched on or off through their enable keys. Every case
  // therefore starts with the dialogs up, even the one where neither layer is enabled.
  g.open_dialog(true);
  c.dialog_screen_map.set(dialog_key::enable, k.primary ? 1 : 0);
  c.dialog_screen_map2.set(dialog_key::enable, k.overlay ? 1 : 0);
  c.menu_changed_delay = 0;
  g.log.primary_answer = k.primary_answer;
  g.log.overlay_answer = k.overlay_answer;
  g.gui();
  EXPECT_EQ(g.order(), k.drawn);
  EXPECT_EQ(c.dialog_screen_map.num(dialog_key::enable), k.primary_enable);
  EXPECT_EQ(c.dialog_screen_map2.num(dialog_key::enable), k.overlay_enable);
  EXPECT_EQ(c.dialog_screen, k.dialog_screen);
  EXPECT_EQ(c.menu_changed_delay, k.lock);
  EXPECT_EQ(c.dialog_screen_delay_close, 0);
}

// The dialogs last as long as the primary does. In overlay_without_primary the overlay is drawn
// and keeps its enable at 1, yet dialog_screen ends at 0. In frozen_primary_does_not_close the
// primary answers 1 and nothing closes, because its answer does not count under an overlay.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogLayers,
    ::testing::Values(CloseCase{"primary_closes", true, false, 1, 0, 0, 0, 0, 10, {"primary"}},
                      CloseCase{"primary_stays", true, false, 0, 0, 1, 0, 1, 0, {"primary"}},
                      CloseCase{"primary_not_enabled_ends_the_dialogs", false, false, 0, 0, 0, 0, 0, 10, {}},
                      CloseCase{"overlay_closes_alone", true, true, 0, 1, 1, 0, 1, 10, {"primary", "overlay"}},
                      CloseCase{"overlay_stays", true, true, 0, 0, 1, 1, 1, 0, {"primary", "overlay"}},
                      CloseCase{"frozen_primary_does_not_close", true, true, 1, 0, 1, 1, 1, 0, {"primary", "overlay"}},
                      CloseCase{"overlay_without_primary", false, true, 0, 0, 0, 1, 0, 10, {"overlay"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DialogLayers, TheFrozenPrimaryIsDrawnOnceAndAgainAfterALoss) {
  FrameGame g;
  control& c = g.c();
  g.open_dialog(true);
  c.use_tilt = 1;
  c.tilt_x_filtered = 0.5;
  c.tilt_origin_x = 0.1;
  // In this layout the x tilt moves the picture along x. The tilt since the origin is 0.5 - 0.1 =
  // 0.4, so the expected shift is 25 x 0.4 = 10, with nothing along y.
  c.screen_layout = 1;
  for (int pass = 0; pass < 3; ++pass) {
    g.gui();
    ASSERT_EQ(g.calls("overlay").size(), 1u);
    EXPECT_FALSE(g.calls("overlay")[0].input_off);
    EXPECT_EQ(g.calls("overlay")[0].target, -1);
    // The primary is drawn into its own surface in the first pass, and later passes show that
    // surface again without calling the screen.
    EXPECT_EQ(g.calls("primary").size(), pass == 0 ? 1u : 0u) << "pass " << pass;
    if (pass == 0) {
      EXPECT_EQ(g.calls("primary")[0].target, int(c.dialog_surface));
      EXPECT_TRUE(g.calls("primary")[0].input_off);
    }
    // Blurred a little, moved by the tilt at half the frame's amount.
    const std::vector<DrawRecord> shown = g.on_screen(DrawKind::surface_draw);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_DOUBLE_EQ(shown[0].as<SurfaceCmd>().x, 25 * (0.5 - 0.1));
    EXPECT_DOUBLE_EQ(shown[0].as<SurfaceCmd>().y, 0);
    for (const DrawRecord& r : g.canvas().records())
      if (r.kind == DrawKind::blur) {
        // The radius is the same in all three passes, so here it does not follow the veil as the
        // frame's own blur does.
        EXPECT_EQ(r.as<BlurArgs>().u_threshold, 0.005);
        EXPECT_EQ(r.as<BlurArgs>().quality, BlurQuality::low);
      }
  }
  EXPECT_EQ(g.canvas().surface_width(int(c.dialog_surface)), g.canvas().view_width());
  // A surface can be lost at any time, so the next pass must notice it and draw the primary again,
  // once.
  g.canvas().drop_surface(int(c.dialog_surface));
  g.gui();
  EXPECT_EQ(g.calls("primary").size(), 1u) << "made again after the loss";
  g.gui();
  EXPECT_EQ(g.calls("primary").size(), 0u);

  // The overlay closes; the primary is live again in the next pass and its surface goes.
  g.log.overlay_answer = 1;
  // The overlay's answer takes effect at the end of its own drawing, so this pass still shows the
  // frozen primary.
  g.gui();
  g.log.overlay_answer = 0;
  // Read between the closing pass and the one that frees the surface, because after that the field
  // is -1 and the id could no longer be checked.
  const int frozen = int(c.dialog_surface);
  g.gui();
  ASSERT_EQ(g.calls("primary").size(), 1u);
  EXPECT_EQ(g.calls("primary")[0].target, -1);
  EXPECT_FALSE(g.calls("primary")[0].input_off);
  EXPECT_FALSE(g.canvas().surface_exists(frozen));
  EXPECT_EQ(c.dialog_surface, -1);
}

// --- the pointer goes to the top layer only -------------------------------------

TEST(FrameInput, UnderADialogTheSectionsDrawWithInputOff) {
  FrameGame g;
  g.frame();
  for (const ScreenCall& k : g.log.calls) EXPECT_FALSE(k.input_off) << k.what;
  // The dialog opened in this step: the veil is still 0, the sections are
  // drawn directly, but the pointer is the dialog's.
  g.open_dialog();
  g.frame();
  EXPECT_EQ(g.order(), (Strings{"section2", "section1", "section3", "primary"}));
  // One comparison covers both sides: input must be on for the primary and off for everything
  // else.
  for (const ScreenCall& k : g.log.calls) EXPECT_EQ(k.input_off, k.what != "primary") << k.what;
  // By this second frame the veil has left 0 and the sections go into the cache, but the pointer
  // must still belong to the dialog.
  g.frame();
  for (const ScreenCall& k : g.log.calls) EXPECT_EQ(k.input_off, k.what != "primary") << k.what;
}

TEST(FrameInput, APressThatClosedADialogIsSpentForTheScreenBeneath) {
  FrameGame g;
  control& c = g.c();
  c.menu_state = c.menu_state_prev = menu_evo_tree;
  g.open_dialog();
  // A frame with no button down comes first, so that the press which follows begins on the dialog.
  g.frame();
  g.log.primary_answer = 1;
  g.frame(press_at(300, 300));
  ASSERT_EQ(c.dialog_screen, 0);
  g.log.primary_answer = 0;
  // The full-screen menu is live at once, but the press was the dialog's.
  for (int i = 0; i < 3; ++i) {
    // The press keeps the layer it began on for as long as it is held, even though that layer is
    // gone.
    g.frame(hold_at(300, 300));
    ASSERT_EQ(g.calls("fullscreen").size(), 1u);
    EXPECT_TRUE(g.calls("fullscreen")[0].input_off);
  }
  g.frame(release_at(300, 300));
  EXPECT_TRUE(g.calls("fullscreen")[0].input_off);
  // The release frame still belongs to the old press. Only a frame with the pointer idle gives it
  // to the menu.
  g.frame(idle_at(300, 300));
  EXPECT_FALSE(g.calls("fullscreen")[0].input_off);
  g.frame(press_at(300, 300));
  EXPECT_FALSE(g.calls("fullscreen")[0].input_off) << "a new press is the menu's";
}

TEST(FrameInput, AMessageClosedByAPressReleasedOverAButtonFiresNothing) {
  FrameGame g;
  control& c = g.c();
  int fired = 0;
  // A rectangle button fires on any release over it, whoever took the press.
  g.log.in_section1 = [&](GameState& gs, rt::World& w) {
    // Called each time the menu panel is drawn, into the cache as well as onto the screen, so a
    // release that got through in either way would be counted.
    if (draw_button_simple(gs, w, 100, 100, 200, 150, "Feed", c_white)) ++fired;
  };
  g.open_dialog();
  g.frame();
  g.log.primary_answer = 1;
  g.frame(press_at(150, 125));
  g.log.primary_answer = 0;
  ASSERT_EQ(c.dialog_screen, 0);
  // Held past the veil, so the panel is drawn directly again; then released on the button.
  for (int i = 0; i < 12; ++i) g.frame(hold_at(150, 125));
  ASSERT_EQ(c.dialog_screen_fade, 0);
  ASSERT_EQ(g.calls("section1").size(), 1u);
  g.frame(release_at(150, 125));
  EXPECT_EQ(fired, 0);
  // A tap of its own fires it.
  g.frame(idle_at(150, 125));
  // The idle frame before this one settles the pointer on the panel. Without it the new press
  // could still count as part of the old one.
  g.frame(press_at(150, 125));
  g.frame(release_at(150, 125));
  EXPECT_EQ(fired, 1);
}

TEST(FrameInput, APressBegunOnTheOverlayIsSpentForThePrimary) {
  FrameGame g;
  control& c = g.c();
  g.open_dialog(true);
  g.frame();
  g.log.overlay_answer = 1;
  // The press begins on the overlay, which closes in the same frame, so the primary is on top
  // while the button is still down.
  g.frame(press_at(10, 10));
  g.log.overlay_answer = 0;
  ASSERT_EQ(c.dialog_screen_map2.num(dialog_key::enable), 0);
  g.frame(hold_at(10, 10));
  ASSERT_EQ(g.calls("primary").size(), 1u);
  // The primary is live again at once, drawn to the screen and not to its surface, but its input
  // stays off until the press has ended.
  EXPECT_EQ(g.calls("primary")[0].target, -1);
  EXPECT_TRUE(g.calls("primary")[0].input_off);
  g.frame(release_at(10, 10));
  EXPECT_TRUE(g.calls("primary")[0].input_off);
  g.frame(idle_at(10, 10));
  EXPECT_FALSE(g.calls("primary")[0].input_off);
}

// The reverse of the cases above: the press begins on the sections and the dialog opens above it.
// The dialog gets no input from that press, nor from its release, so it cannot be closed by a tap
// that was meant for something else.
TEST(FrameInput, ADialogOpenedDuringAPressWaitsForItsRelease) {
  FrameGame g;
  g.frame(press_at(10, 10));
  g.open_dialog();
  g.frame(hold_at(10, 10));
  EXPECT_TRUE(g.calls("primary")[0].input_off);
  g.frame(release_at(10, 10));
  EXPECT_TRUE(g.calls("primary")[0].input_off);
  g.frame(idle_at(10, 10));
  EXPECT_FALSE(g.calls("primary")[0].input_off);
}

TEST(FrameInput, AScopeAScreenLeftOpenIsClosedAtTheFramesEnd) {
  LogCapture log;
  FrameGame g;
  // The hook opens a scope in every drawing of the panel and does not close it, as a screen with
  // an early return might.
  g.log.in_section1 = [](GameState& gs, rt::World&) { begin_input_off(gs); };
  g.frame();
  // A scope carried into the next frame would leave all the screens without the pointer, so the
  // frame closes it and writes a log line about it.
  EXPECT_FALSE(input_is_off(g.c()));
  EXPECT_TRUE(log.mentions("left open"));
}

}  // namespace
}  // namespace vpet::shelltest
