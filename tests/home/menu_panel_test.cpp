// The menu panel's frame in both layouts and looks, the title menu, the
// tutorial button of the menus that have one, and the empty panel of the
// menus whose blocks are not drawn here.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "art/sheet_ids.h"
#include "panel_fixture.h"
#include "state/dialog_requests.h"
#include "state/enums.h"
#include "state/menu_states.h"
#include "support/case_names.h"
#include "ui/theme_art.h"

namespace vpet::hometest {
namespace {

// The centre is half the panel's width cut down to a whole number: 441 gives 220 and 571 gives
// 285, to which the panel's x is added.
struct FrameCase {
  const char* name;
  double layout, theme;
  int role;
  double w, cx;
};

class PanelFrameArt : public ::testing::TestWithParam<FrameCase> {};

// The same sheet is drawn twice, frame 0 under everything else and frame 1 over it. The title menu
// is used because its logo gives something in between, hence at least three sprites.
TEST_P(PanelFrameArt, BackgroundFirstAndOverlayLastAtThreeInFromTheCorner) {
  const FrameCase& f = GetParam();
  PanelGame game(menu_title, f.layout);
  game.c().UI_theme = f.theme;
  game.frame();
  const auto sprites = game.ui.sprites();
  ASSERT_GE(sprites.size(), 3u);
  const int art = ui_theme_art(game.c(), f.role);
  // Ties the role to its place in the theme table, 1 for the portrait panel and 3 for the
  // landscape one, so that a lookup of the wrong sheet cannot agree with itself below.
  EXPECT_EQ(art, ui_theme_sheet(f.role == ui_panel_portrait ? 1 : 3, int(f.theme)));
  for (const SpriteRecord* s : {&sprites.front(), &sprites.back()}) {
    EXPECT_EQ(s->sheet, art);
    EXPECT_EQ((std::array{s->x, s->y}), (std::array{panel_x + 3, panel_y + 3}));
  }
  EXPECT_EQ(sprites.front().frame, 0);
  EXPECT_EQ(sprites.back().frame, 1);
  // The logo stands on the panel's centre line.
  const auto logo = game.ui.sprites(spr_logo);
  ASSERT_EQ(logo.size(), 1u);
  EXPECT_EQ((std::array{logo[0].x, logo[0].y}), (std::array{f.cx, panel_y + 100}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelFrameArt,
    ::testing::Values(FrameCase{"LandscapeDefault", 0, ui_theme_default, ui_panel_landscape, 441, panel_x + 220},
                      FrameCase{"LandscapeDark", 0, ui_theme_dark, ui_panel_landscape, 441, panel_x + 220},
                      FrameCase{"PortraitDefault", 1, ui_theme_default, ui_panel_portrait, 571, panel_x + 285},
                      FrameCase{"PortraitDark", 1, ui_theme_dark, ui_panel_portrait, 571, panel_x + 285}),
    [](const auto& info) { return std::string(info.param.name); });

// Both devices go through the same checks. The login texts must be missing on each of them, as
// that part of the menu belongs to Android.
TEST(TitleMenu, ShowsTheVersionAndTheBuildDateAndNoLoginOffTheService) {
  for (DeviceKind device : {DeviceKind::desktop, DeviceKind::ios}) {
    PanelGame game(menu_title, 0, device);
    game.frame();
    const auto version = game.canvas().find_text("1.0.50");
    ASSERT_TRUE(version);
    EXPECT_EQ((std::array{version->x, version->y}), (std::array{panel_x + 30, panel_y + 180}));
    EXPECT_EQ(version->font, font_large);
    const auto date = game.canvas().find_text("25/08/2019");
    ASSERT_TRUE(date);
    EXPECT_EQ((std::array{date->x, date->y, date->alpha}), (std::array{panel_x + 30, panel_y + 205, 0.5}));
    EXPECT_FALSE(game.canvas().find_text_containing("Google Play"));
    EXPECT_FALSE(game.canvas().find_text("Logged in as"));
  }
}

TEST(TitleMenu, OnAndroidTheLoginButtonAsksTheServiceToSignIn) {
  PanelGame game(menu_title, 1, DeviceKind::android);
  game.c().login_status = 0;
  // It answers whatever the input lock and the dialog flag say.
  game.c().menu_changed_delay = 7;
  game.c().dialog_screen = 1;
  game.frame();
  // The match is on the whole text, so the seven leading spaces of the label count.
  const TextRecord* label = game.text_on(-1, "       Login to Google Play");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x, panel_x + 285);
  // Drops the calls made before the tap, so that the list compared below holds only what the
  // button caused.
  game.ui.game().rig.online().calls.clear();
  game.tap(panel_x + 285, panel_y + 310);
  EXPECT_EQ(game.ui.game().rig.online().calls, std::vector<std::string>{"login"});
}

TEST(TitleMenu, OnAndroidASignedInPlayerSeesTheirName) {
  PanelGame game(menu_title, 0, DeviceKind::android);
  game.c().login_status = 1;
  game.c().login_name = "Tamsin";
  game.frame();
  const auto line = game.canvas().find_text("Logged in as"), name = game.canvas().find_text("Tamsin");
  ASSERT_TRUE(line);
  ASSERT_TRUE(name);
  EXPECT_EQ((std::array{line->x, line->y}), (std::array{panel_x + 220, panel_y + 310}));
  EXPECT_EQ((std::array{name->x, name->y}), (std::array{panel_x + 220, panel_y + 350}));
  EXPECT_EQ(name->font, font_large);
  // Signed in without a name, the menu falls back to one general line in place of the two above.
  game.c().login_name = "";
  game.frame();
  EXPECT_TRUE(game.canvas().find_text("Google Play Logged In"));
}

// The positions are offsets from the panel's corner: the usual one lies 25 in from the right edge,
// 441 - 25 = 416, while the deck's is at 0.65 x 441 = 286.65 and 20 lower.
struct EmptyCase {
  const char* name;
  double menu;
  bool help;
  double help_x, help_y;  // from the panel's corner, landscape
};

class LaterMenus : public ::testing::TestWithParam<EmptyCase> {};

// An empty panel is just the background and the overlay. A help button comes between them, at
// index 1, so the overlay is still drawn last. No text may appear in either case.
TEST_P(LaterMenus, ShowTheEmptyFramedPanelWithTheirHelpButton) {
  const EmptyCase& e = GetParam();
  PanelGame game(e.menu, 0);
  game.frame();
  const auto sprites = game.ui.sprites();
  ASSERT_EQ(sprites.size(), e.help ? 3u : 2u);
  EXPECT_TRUE(game.canvas().texts().empty());
  if (!e.help) return;
  EXPECT_EQ(sprites[1].sheet, spr_help_button);
  EXPECT_EQ((std::array{sprites[1].x, sprites[1].y}), (std::array{panel_x + e.help_x, panel_y + e.help_y}));
}

INSTANTIATE_TEST_SUITE_P(Cases, LaterMenus,
                         ::testing::Values(EmptyCase{"NoBlockFive", 5, false, 0, 0},
                                           EmptyCase{"NoBlockThirteen", 13, false, 0, 0},
                                           EmptyCase{"TrainingHasATutorial", menu_training, true, 441 - 25, 25},
                                           EmptyCase{"DeckHelpSitsLower", menu_deck, true, 0.65 * 441, 45},
                                           EmptyCase{"ShopHasNone", menu_shop, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The button sits 25 in from the portrait panel's top right corner, on the screen at 610, 35. A
// press with the lock free is not enough, since a lock of 3 at the release stops it. Once cleared,
// a full tap raises the dialog, names the tutorial pages as its type and locks input for 10.
TEST(PanelTail, HelpButtonOpensTheMenusTutorialPagesOnceTheLockIsFree) {
  PanelGame game(menu_feed, 1);
  const double x = panel_x + 571 - 25, y = panel_y + 25;
  game.frame(press_at(x, y));
  game.c().menu_changed_delay = 3;
  game.frame(release_at(x, y));
  EXPECT_EQ(game.c().dialog_screen, 0);
  game.c().menu_changed_delay = 0;
  game.tap(x, y);
  EXPECT_EQ(game.c().dialog_screen, 1);
  EXPECT_EQ(game.c().dialog_screen_map.num(dialog_key::enable), 1);
  EXPECT_EQ(game.c().dialog_screen_map.num(dialog_key::type), dialog_tutorial_pages);
  EXPECT_EQ(game.c().menu_changed_delay, 10);
}

}  // namespace
}  // namespace vpet::hometest
