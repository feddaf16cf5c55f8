// The pet's scene: what is drawn into its picture, in which order and
// where, for the cases the scene distinguishes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "art/sheet_ids.h"
#include "battle/peer_player.h"
#include "home/device_scene.h"
#include "home_fixture.h"
#include "platform/calendar/calendar.h"
#include "state/catalogues.h"
#include "support/case_names.h"

namespace vpet::hometest {
namespace {

// Must equal the section2 position that HomeGame sets, as the expected screen positions below are
// built on it.
constexpr double dev_x = 449, dev_y = 171;

std::vector<int> sheets_of(const std::vector<SpriteRecord>& v) {
  std::vector<int> out;
  for (const SpriteRecord& s : v) out.push_back(s.sheet);
  return out;
}

// The id has to be one of the catalogue's, because the row found is read straight away.
int species_sheet(HomeGame& g, double id) { return int(find_monster(g.c(), id)->sprite); }

// Puts one of everything into the scene and compares the order of the sheets. The first shadow is
// the dropping's, the second the monster's and the third the food's. The monster takes three
// sprites and the emote two, as each is drawn over copies of itself.
TEST(ScenePicture, IsLayeredBackToFront) {
  HomeGame g;
  control& c = g.c();
  c.show_clock_setting = 1;
  c.sweep_pos = 0.5;
  c.poop_pos_list = {0.1};
  // The food lists run side by side: one piece has an entry at the same index in each of them, so
  // they are filled together.
  c.poop_id_list = {0};
  c.food_id_list = {3}, c.food_pos_list = {0.7}, c.food_y_list = {0}, c.food_bites_list = {1},
  c.food_date_list = {0};
  c.mon_animation_effect = 6;
  g.draw_device();
  const int mon = species_sheet(g, 8);
  EXPECT_EQ(sheets_of(g.sprites_on(g.scene())),
            (std::vector<int>{spr_wallpapers, spr_clock_backdrop, spr_shadow, spr_droppings, spr_shadow, mon, mon, mon,
                              spr_broom, spr_shadow, spr_foods, spr_emotes, spr_emotes}));
  // The picture is made at its size and placed in the device's window.
  ASSERT_GE(g.scene(), 0);
  EXPECT_EQ(g.canvas().surface_width(g.scene()), 510);
  EXPECT_EQ(g.canvas().surface_height(g.scene()), 180);
  bool placed = false;
  for (const DrawRecord& r : g.canvas().records())
    if (r.kind == DrawKind::surface_draw && r.as<SurfaceCmd>().surface == g.scene()) {
      EXPECT_EQ(r.as<SurfaceCmd>().x, dev_x + 31);
      EXPECT_EQ(r.as<SurfaceCmd>().y, dev_y + 111);
      EXPECT_EQ(r.target, -1);
      placed = true;
    }
  EXPECT_TRUE(placed);
  // The glass lies over the picture.
  const std::vector<DrawRecord>& recs = g.canvas().records();
  // Both hold the last match found. If the glass were not drawn, glass_at would stay 0 and the
  // comparison would fail, since it has to be the greater of the two.
  std::size_t picture_at = 0, glass_at = 0;
  for (std::size_t i = 0; i < recs.size(); ++i) {
    if (recs[i].kind == DrawKind::surface_draw) picture_at = i;
    if (recs[i].kind == DrawKind::sprite && recs[i].as<SpriteCmd>().sheet == spr_ui_device_default &&
        recs[i].as<SpriteCmd>().frame == 2)
      glass_at = i;
  }
  EXPECT_GT(glass_at, picture_at);
}

// Drawing must notice that the kept surface id no longer exists, make a new surface and store its
// id. The single wallpaper shows that the new picture was filled as well.
TEST(ScenePicture, IsMadeAgainWhenThePlatformDroppedIt) {
  HomeGame g;
  g.draw_device();
  const int first = g.scene();
  g.canvas().drop_surface(first);
  g.draw_device();
  EXPECT_NE(g.scene(), first);
  EXPECT_TRUE(g.canvas().surface_exists(g.scene()));
  EXPECT_EQ(g.sprites_on(g.scene(), spr_wallpapers).size(), 1u);
}

// The monster is drawn three times: a black copy 4 px right and down at 0.4, another 4 px left and
// up at 0.2, then itself in full. All three share frame, angle and scale, so that the shade
// follows each turn and flip.
TEST(ScenePicture, TheMonsterStandsWithItsShadeScaledFacingAndTurned) {
  HomeGame g;
  control& c = g.c();
  c.mon_pos = 0.25, c.mon_direction = -1, c.mon_x_offset = 3, c.mon_y_offset = -2, c.mon_rotation = 15;
  c.mon_index_plus = 1;
  g.draw_device();
  const MonRow* row = find_monster(c, 8);
  // The floor runs from 110 to 400 in the picture, so position 0.25 lies at 182.5. The offset of 3
  // is not part of mon_dx; it moves only the sprites, to 185.5.
  EXPECT_EQ(c.mon_dx, 110 + 0.25 * 290);
  EXPECT_EQ(c.mon_sprite, row->sprite);
  // mon_index keeps the species' first frame alone. The step in mon_index_plus is added when
  // drawing, which is why the sprites below show one frame more.
  EXPECT_EQ(c.mon_index, row->first_frame);
  const std::vector<SpriteRecord> m = g.sprites_on(g.scene(), int(row->sprite));
  ASSERT_EQ(m.size(), 3u);
  const double x = c.mon_dx + 3, y = 170 - 2;
  const double dx[3] = {4, -4, 0}, alpha[3] = {0.4, 0.2, 1};
  const Colour colour[3] = {c_black, c_black, c_white};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m[std::size_t(i)].frame, row->first_frame + 1);
    EXPECT_DOUBLE_EQ(m[std::size_t(i)].x, x + dx[i]);
    EXPECT_DOUBLE_EQ(m[std::size_t(i)].y, y + dx[i]);
    EXPECT_EQ(m[std::size_t(i)].xscale, -5);
    EXPECT_EQ(m[std::size_t(i)].yscale, 5);
    EXPECT_EQ(m[std::size_t(i)].angle, 15);
    EXPECT_EQ(m[std::size_t(i)].colour, colour[i]);
    EXPECT_EQ(m[std::size_t(i)].alpha, alpha[i]);
  }
  const std::vector<SpriteRecord> shadow = g.sprites_on(g.scene(), spr_shadow);
  ASSERT_EQ(shadow.size(), 1u);
  EXPECT_EQ(shadow[0].x, c.mon_dx);  // the shadow stays on the floor
  EXPECT_EQ(shadow[0].y, 170);
  EXPECT_DOUBLE_EQ(shadow[0].xscale, 0.5 + 0.5 * 3 * 0.166);
}

// The stage decides here, not the species id: art and frame come from row 0. The variables are not
// recalculated after the change, so the stage set by hand stays in place for the drawing.
TEST(ScenePicture, TheEggIsDrawnWithTheEggsArtWhateverTheSpecies) {
  HomeGame g;
  g.c().mon_evo = evo_egg;  // stage 0 while the species row names another
  g.c().mon_stat_id = 20;
  g.draw_device();
  const MonRow* egg = find_monster(g.c(), 0);
  EXPECT_EQ(g.c().mon_sprite, egg->sprite);
  EXPECT_EQ(g.c().mon_index, egg->first_frame);
  EXPECT_EQ(g.sprites_on(g.scene(), int(egg->sprite)).size(), 3u);
  EXPECT_EQ(g.sprites_on(g.scene(), spr_shadow).size(), 1u);
  EXPECT_EQ(g.sprites_on(g.scene(), species_sheet(g, 20)).size(), 0u);
}

// Only the shadow is left out; the baby still has its three sprites. The egg and the stage 3
// monster both have a shadow.
TEST(ScenePicture, TheBabyHasNoShadow) {
  HomeGame g;
  g.c().mon_stat_id = 1;
  recalculate_mon_variables(g.c(), g.w());
  ASSERT_EQ(g.c().mon_evo, evo_baby);
  g.draw_device();
  EXPECT_EQ(g.sprites_on(g.scene(), spr_shadow).size(), 0u);
  EXPECT_EQ(g.sprites_on(g.scene(), species_sheet(g, 1)).size(), 3u);
}

TEST(ScenePicture, DuringAGameShowsFloorBroomAndFoodButNoMonsterNorEmote) {
  HomeGame g;
  control& c = g.c();
  c.boIsingame = 1;
  // A sleeper would normally show an emote, so its absence below is due to the running game and
  // not to a monster without a mood.
  c.mon_state = mon_state_asleep;
  c.sweep_pos = 0.3;
  c.poop_pos_list = {0.2}, c.poop_id_list = {1};
  c.food_id_list = {0}, c.food_pos_list = {0.5}, c.food_y_list = {0}, c.food_bites_list = {0}, c.food_date_list = {0};
  g.draw_device();
  EXPECT_EQ(sheets_of(g.sprites_on(g.scene())),
            (std::vector<int>{spr_wallpapers, spr_shadow, spr_droppings, spr_broom, spr_shadow, spr_foods}));
}

// Droppings whose place lies beyond the broom's front are put on its other side, the first 30 px
// away and each further one 15 px more, tilted by 20. From the places 371 and 284 they go to 235
// and 220, while the one at 168 has not been reached and stays upright.
TEST(ScenePicture, DroppingsAheadOfTheBroomPileUpBeforeIt) {
  HomeGame g;
  control& c = g.c();
  c.sweep_pos = 0.5;  // the broom's front at 265
  c.animation_timestep1 = 1;
  c.poop_pos_list = {0.9, 0.6, 0.2}, c.poop_id_list = {0, 1, 0};
  g.draw_device();
  const std::vector<SpriteRecord> d = g.sprites_on(g.scene(), spr_droppings);
  ASSERT_EQ(d.size(), 3u);
  // Each kind of dropping has two frames and the animation step picks one of them: at step 1, kind
  // 0 shows frame 1 and kind 1 shows frame 3.
  const double x[3] = {235, 220, 110 + 0.2 * 290}, angle[3] = {20, 20, 0}, frame[3] = {1, 3, 1};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(d[std::size_t(i)].x, x[i]);
    EXPECT_EQ(d[std::size_t(i)].y, 170);
    EXPECT_EQ(d[std::size_t(i)].angle, angle[i]);
    EXPECT_EQ(d[std::size_t(i)].frame, frame[i]);
    EXPECT_EQ(d[std::size_t(i)].xscale, 3 + 0.5 * 3);
  }
  const std::vector<SpriteRecord> broom = g.sprites_on(g.scene(), spr_broom);
  ASSERT_EQ(broom.size(), 1u);
  EXPECT_EQ(broom[0].x, 265);
  EXPECT_EQ(broom[0].y, 176);
  EXPECT_EQ(broom[0].xscale, 11);
}

// Heights are kept on whole hundredths, because taking 0.01 away again and again would gather
// rounding errors and miss 0.01 and 0.
TEST(ScenePicture, ADroppedPieceFallsAHundredthADrawingAndLandsOnTheHundredth) {
  double h = 1;
  for (int i = 0; i < 99; ++i) h = food_fall_step(h);
  EXPECT_EQ(h, 0.01);
  EXPECT_EQ(food_fall_step(h), 0);
  EXPECT_EQ(food_fall_step(0), 0);
  // What is left is less than one step, so the piece lands on 0 and does not go below the floor.
  EXPECT_EQ(food_fall_step(0.004), 0);
  EXPECT_DOUBLE_EQ(food_fall_step(0.555), 0.545);
  // Damaged heights must not keep a piece in the air: not-a-number counts as landed, and a height
  // above 1 is brought down to 1.
  EXPECT_EQ(food_fall_step(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(food_fall_step(1.5), 1);

  HomeGame g;
  control& c = g.c();
  // One piece starts its fall at the left end of the floor, the other already lies at the right
  // end and must not move.
  c.food_id_list = {2, 5}, c.food_pos_list = {0, 1}, c.food_y_list = {1, 0}, c.food_bites_list = {3, 0},
  c.food_date_list = {0, 0};
  g.draw_device();
  const std::vector<SpriteRecord> f = g.sprites_on(g.scene(), spr_foods);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].x, 110);
  // A height of 1 is 150 px, so the piece starts at y -8, above the picture. The step to 0.99 is
  // stored after the drawing and shows in the next one.
  EXPECT_EQ(f[0].y, 170 - 28 - 150);  // drawn at the height before its fall
  // Each food has four frames and the bites taken choose among them: food 2 with 3 bites is frame
  // 11.
  EXPECT_EQ(f[0].frame, 4 * 2 + 3);
  EXPECT_EQ(f[0].xscale, 7);
  EXPECT_EQ(f[1].x, 400);
  EXPECT_EQ(f[1].y, 170 - 28);
  EXPECT_EQ(c.food_y_list[0], 0.99);
  EXPECT_EQ(c.food_y_list[1], 0);
}

// The wanted offsets count from the monster's mon_dx and the floor line at 170. A position above
// 0.8 puts the emote on the left, and 0.8 itself is still on the right. Hurt and moods are then
// mirrored, while sleep has frames of its own for the left and keeps a positive scale.
struct EmoteCase {
  const char* name;
  double state, pos, effect, stage_id, wallpaper;
  double want_frame, want_dx, want_dy, want_xscale;
  Colour ink;
};

class OwnEmote : public ::testing::TestWithParam<EmoteCase> {};

TEST_P(OwnEmote, SitsOnItsSideWithItsFrameAndColours) {
  const EmoteCase& k = GetParam();
  HomeGame g;
  control& c = g.c();
  c.mon_stat_id = k.stage_id;
  recalculate_mon_variables(c, g.w());
  c.mon_state = k.state, c.mon_pos = k.pos, c.mon_animation_effect = k.effect, c.mon_wallpaper = k.wallpaper;
  // Step 1 picks the second frame of each pair, so the wanted frames are odd: mood 6 shows frame 7
  // and mood 8 shows frame 9.
  c.animation_timestep1 = 1;
  g.draw_device();
  const std::vector<SpriteRecord> e = g.sprites_on(g.scene(), spr_emotes);
  ASSERT_EQ(e.size(), 2u);
  const double x = c.mon_dx + k.want_dx, y = 170 + k.want_dy;
  // The copy takes the opposite of the emote's own colour and lies 2 px right and down beneath it,
  // so the emote stands out on light and dark wallpapers.
  const Colour copy = k.ink == c_black ? c_white : c_black;
  EXPECT_EQ(e[0].frame, k.want_frame);
  EXPECT_DOUBLE_EQ(e[0].x, x + 2);
  EXPECT_DOUBLE_EQ(e[0].y, y + 2);
  EXPECT_EQ(e[0].colour, copy);
  EXPECT_EQ(e[1].frame, k.want_frame);
  EXPECT_DOUBLE_EQ(e[1].x, x);
  EXPECT_DOUBLE_EQ(e[1].y, y);
  EXPECT_EQ(e[1].xscale, k.want_xscale);
  EXPECT_EQ(e[1].yscale, 4);
  EXPECT_EQ(e[1].colour, k.ink);
}

// Species 8 is of stage 3 (the emote sits lower and nearer), species 40 of a later stage.
INSTANTIATE_TEST_SUITE_P(
    Table, OwnEmote,
    ::testing::Values(
        EmoteCase{"asleep at 0.8 on the right", 1, 0.8, 0, 8, 0, 1, 50, -60, 4, c_black},
        EmoteCase{"asleep at 0.81 on the left with its own frames", 1, 0.81, 0, 8, 0, 3, -50, -60, 4, c_black},
        EmoteCase{"hurt on the right", 2, 0.5, 0, 8, 0, 5, 50, -50, 4, c_black},
        EmoteCase{"hurt at 0.81 mirrored", 2, 0.81, 0, 8, 0, 5, -50, -50, -4, c_black},
        EmoteCase{"happy when grown, higher and further", 0, 0.5, 6, 40, 0, 7, 80, -90, 4, c_black},
        EmoteCase{"sad at 0.81 mirrored", 0, 0.81, 8, 8, 0, 9, -50, -50, -4, c_black},
        EmoteCase{"white over the dark wallpaper 14", 0, 0.5, 6, 8, 14, 7, 50, -50, 4, c_white},
        EmoteCase{"white over the dark wallpaper 18", 1, 0.5, 0, 8, 18, 1, 50, -60, 4, c_white}),
    [](const auto& info) { return vpet::test::case_name(info.param.name); });

TEST(OwnEmote, NoneWhileAwakeWithoutAMood) {
  HomeGame g;
  g.draw_device();
  EXPECT_TRUE(g.sprites_on(g.scene(), spr_emotes).empty());
}

// The food is added to the bubbles and keeps to their side: at 0.9 it stands 50 px to the left,
// mirrored. Its frame is 4 x 4 = 16, the first one of food 4, and its y comes to 76.
TEST(OwnEmote, CravingShowsTheFavouriteFoodAboveItsBubbles) {
  HomeGame g;
  control& c = g.c();
  c.mon_animation_effect = 26;
  c.mon_fav_food = 4;
  c.mon_pos = 0.9;
  c.animation_timestep1 = 1;
  g.draw_device();
  const std::vector<SpriteRecord> f = g.sprites_on(g.scene(), spr_foods);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].frame, 16);
  EXPECT_DOUBLE_EQ(f[0].x, c.mon_dx - 50);
  EXPECT_DOUBLE_EQ(f[0].y, 170 - 130 + 40 - 4);
  EXPECT_EQ(f[0].xscale, -4);
  EXPECT_EQ(f[0].colour, c_white);
  // A negative favourite must be caught before it is turned into a frame; the two bubble sprites
  // are drawn all the same.
  c.mon_fav_food = -1;  // none chosen yet: the bubbles alone
  g.draw_device();
  EXPECT_TRUE(g.sprites_on(g.scene(), spr_foods).empty());
  EXPECT_EQ(g.sprites_on(g.scene(), spr_emotes).size(), 2u);
}

// The partner appears when the LAN flag is set and its object is in the world. Its place is worked
// out from its own position, 110 + 0.9 x 290 = 371, on the same floor as the player's monster.
TEST(ScenePartner, StandsOnItsFloorPlaceWithItsEmote) {
  HomeGame g;
  control& c = g.c();
  c.boIsLANGame = 1;
  p2& p = g.w().create<p2>(0, 0, "battle_control_layer", c);
  p.mon_stat_id = 20, p.mon_pos = 0.9, p.mon_direction = -1, p.mon_index_plus = 2, p.mon_evo = 4;
  // The index is one above the frame: 7 shows frame 6, and 3 shows frame 2 further down.
  p.mon_animation_effect_index = 7;  // frame 6, a mood
  g.draw_device();
  const MonRow* row = find_monster(c, 20);
  const std::vector<SpriteRecord> m = g.sprites_on(g.scene(), int(row->sprite));
  // At least three, because the player's own monster would add its sprites if both species shared
  // a sheet. The first three are then taken as the partner's, which relies on it being drawn
  // first.
  ASSERT_GE(m.size(), 3u);
  const double px = 110 + 0.9 * 290;
  EXPECT_DOUBLE_EQ(m[2].x, px);
  EXPECT_EQ(m[2].y, 170);
  EXPECT_EQ(m[2].frame, row->first_frame + 2);
  EXPECT_EQ(m[2].xscale, -5);
  EXPECT_EQ(m[0].colour, c_black);
  const std::vector<SpriteRecord> e = g.sprites_on(g.scene(), spr_emotes);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[1].frame, 6);
  // Near the right end the emote moves 150 px over from its usual 50 on the right, to 100 px left
  // of the partner, and is mirrored.
  EXPECT_DOUBLE_EQ(e[1].x, px + 50 - 150);
  EXPECT_EQ(e[1].y, 170 - 90);
  EXPECT_EQ(e[1].xscale, -4);

  // A sleeping partner's frame carries its side: never mirrored.
  p.mon_animation_effect_index = 3, p.mon_evo = 2;
  g.draw_device();
  const std::vector<SpriteRecord> z = g.sprites_on(g.scene(), spr_emotes);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[1].frame, 2);
  EXPECT_EQ(z[1].xscale, 4);
  // At stage 2 the emote sits 40 px lower than at stage 4, at 120 and no longer at 80.
  EXPECT_EQ(z[1].y, 170 - 90 + 40);
}

// The number of species serves as an id just past the last row. The partner's sprites, shadow and
// emote must all be left out, while the player's monster is drawn as usual.
TEST(ScenePartner, OfASpeciesOutsideTheCatalogueIsNotDrawnNorItsEmote) {
  HomeGame g;
  control& c = g.c();
  c.boIsLANGame = 1;
  p2& p = g.w().create<p2>(0, 0, "battle_control_layer", c);
  p.mon_stat_id = double(c.number_of_monsters);
  p.mon_animation_effect_index = 7;
  g.draw_device();
  EXPECT_EQ(sheets_of(g.sprites_on(g.scene())),
            (std::vector<int>{spr_wallpapers, spr_shadow, species_sheet(g, 8), species_sheet(g, 8), species_sheet(g, 8)}));
}

// Only the hour goes without a leading zero: 9:05 stays "9:05" and midnight is "0:00", while
// minutes and seconds have two digits.
struct ClockCase {
  int h, m, s;
  const char* big;
  const char* small;
};

class SceneClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(SceneClock, ShowsHoursAndMinutesWithTheSecondsBeside) {
  HomeGame g;
  g.c().show_clock_setting = 1;
  // The rig's clock is set to a fixed moment, so the result does not depend on when the test runs.
  g.game().rig.clock().set(date_create_datetime(2025, 1, 15, GetParam().h, GetParam().m, GetParam().s));
  g.draw_device();
  // The time in white over a black copy 2 px lower.
  std::vector<TextRecord> copies;
  for (const TextRecord& t : g.canvas().texts())
    if (t.text == GetParam().big) copies.push_back(t);
  // The records keep the drawing order, so the first match is the black copy underneath and the
  // second the white text over it.
  ASSERT_EQ(copies.size(), 2u);
  const TextRecord& shade = copies[0];
  const TextRecord* big = &copies[1];
  EXPECT_EQ(shade.target, g.scene());
  EXPECT_EQ(shade.colour, c_black);
  EXPECT_EQ(shade.x, 480);
  EXPECT_EQ(shade.y, 4);
  EXPECT_DOUBLE_EQ(shade.alpha, 0.8);
  EXPECT_EQ(big->target, g.scene());
  EXPECT_EQ(big->colour, c_white);
  EXPECT_EQ(big->x, 480);
  EXPECT_EQ(big->y, 2);
  EXPECT_EQ(big->halign, HAlign::right);
  EXPECT_EQ(big->valign, VAlign::top);
  EXPECT_DOUBLE_EQ(big->alpha, 0.8);
  EXPECT_EQ(big->font, shade.font);
  // The seconds are a text of their own, 25 px to the right of the right-aligned time and lower
  // down.
  const auto small = g.canvas().find_text(GetParam().small);
  ASSERT_TRUE(small.has_value());
  EXPECT_EQ(small->x, 505);
  EXPECT_EQ(small->y, 21);
  const std::vector<SpriteRecord> back = g.sprites_on(g.scene(), spr_clock_backdrop);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].x, 480);
  EXPECT_EQ(back[0].y, 15);
  EXPECT_EQ(back[0].xscale, 3);
  EXPECT_DOUBLE_EQ(back[0].alpha, 0.6);
}

INSTANTIATE_TEST_SUITE_P(Table, SceneClock,
                         ::testing::Values(ClockCase{13, 7, 5, "13:07", "05"}, ClockCase{9, 5, 30, "9:05", "30"},
                                           ClockCase{0, 0, 0, "0:00", "00"}),
                         [](const auto& info) { return vpet::test::case_name(info.param.big); });

// The fixture turns the clock off. It also marks the monster as already woken by a tap, so the
// wake hint adds no text and the list can be wholly empty.
TEST(SceneClock, IsHiddenByItsSetting) {
  HomeGame g;
  g.draw_device();
  EXPECT_TRUE(g.sprites_on(g.scene(), spr_clock_backdrop).empty());
  EXPECT_TRUE(g.canvas().texts().empty());
}

// Three things must agree for the hint: the monster is asleep, no tap has woken one before, and
// the section is drawn. A hurt monster does not count as asleep.
TEST(WakeHint, ShowsOverASleeperUntilTheFirstTapWokeIt) {
  HomeGame g;
  control& c = g.c();
  c.misc_info[misc_info_woke_by_tap] = 0;
  c.animation_timestep1_counter = 12;
  for (double state : {mon_state_awake, mon_state_hurt}) {
    c.mon_state = state;
    g.draw_device();
    EXPECT_FALSE(g.canvas().find_text("Tap To Wake").has_value()) << state;
  }
  c.mon_state = mon_state_asleep;
  g.draw_device();
  const auto hint = g.canvas().find_text("Tap To Wake");
  ASSERT_TRUE(hint.has_value());
  // The hint is drawn straight onto the screen, not into the scene's picture, so its place counts
  // from the device's corner.
  EXPECT_EQ(hint->target, -1);
  EXPECT_DOUBLE_EQ(hint->x, dev_x + c.mon_dx);
  // It bobs by up to 5 px with the animation counter: at 12 the sine of 1.2 adds about 4.7 px.
  EXPECT_DOUBLE_EQ(hint->y, dev_y + 110 + 5 * std::sin(0.1 * 12));
  EXPECT_EQ(hint->halign, HAlign::center);
  EXPECT_EQ(hint->colour, c_white);
  c.misc_info[misc_info_woke_by_tap] = 1;
  g.draw_device();
  EXPECT_FALSE(g.canvas().find_text("Tap To Wake").has_value());
}

// Each monster gets two glows on the screen at the lower edge of the picture: one in the device's
// colour, then a flatter white one at half opacity 2 px lower. The player's come first, the
// partner's after them.
TEST(DarkLook, LightsTheFloorUnderBothMonstersBehindTheScene) {
  HomeGame g;
  control& c = g.c();
  c.UI_theme = ui_theme_dark;
  c.device_rgb = make_colour_rgb(200, 40, 40);
  c.mon_x_offset = 6;
  c.boIsLANGame = 1;
  p2& p = g.w().create<p2>(0, 0, "battle_control_layer", c);
  p.mon_pos = 0;
  g.draw_device();
  const std::vector<SpriteRecord> glow = g.sprites_on(-1, spr_glow);
  ASSERT_EQ(glow.size(), 4u);
  // Unlike the shadow in the scene, the glow follows the monster's x offset: the middle of the
  // floor at 255 plus 6, counted from the picture's left edge.
  EXPECT_DOUBLE_EQ(glow[0].x, dev_x + 31 + 255 + 6);
  EXPECT_EQ(glow[0].y, dev_y + 111 + 180);
  EXPECT_EQ(glow[0].colour, make_colour_rgb(200, 40, 40));
  EXPECT_EQ(glow[1].y, dev_y + 111 + 182);
  EXPECT_DOUBLE_EQ(glow[1].yscale, 0.4);
  EXPECT_DOUBLE_EQ(glow[1].alpha, 0.5);
  EXPECT_EQ(glow[1].colour, c_white);
  // The partner at position 0 stands at the start of the floor, 110 into the picture, so its glow
  // cannot be mistaken for the player's.
  EXPECT_EQ(glow[2].x, dev_x + 31 + 110);
  // The default look has no floor light.
  c.UI_theme = ui_theme_default;
  g.draw_device();
  EXPECT_TRUE(g.sprites_on(-1, spr_glow).empty());
}

}  // namespace
}  // namespace vpet::hometest
