// Projectiles mid-battle drawn through the SDL software renderer offscreen,
// in both orientations: plain, defence, foil, split, wide and growing cards
// of both sides with their popups, and the bursts of a hit, a clash and a
// tie. The field under them is marked out by the picture itself. The
// pictures are written to the build folder (tests/output/projectiles_*.png)
// to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "art/catalogue.h"
#include "art/sheet_ids.h"
#include "art/sound_bank.h"
#include "battle/ai_player.h"
#include "battle/battle_control.h"
#include "battle/battle_creation.h"
#include "battle/explosion.h"
#include "battle/local_player.h"
#include "battle/projectile.h"
#include "platform/calendar/calendar.h"
#include "platform/files.h"
#include "platform/headless/headless_machine.h"
#include "platform/runtime/graphics.h"
#include "platform/runtime/world.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/control.h"
#include "state/enums.h"

namespace vpet {
namespace {

// Without VPET_TEST_OUTPUT_DIR from the build, the pictures go to a vpet-test-output folder under
// the system's temporary directory.
std::string output_dir() {
#ifdef VPET_TEST_OUTPUT_DIR
  return VPET_TEST_OUTPUT_DIR;
#else
  return (std::filesystem::temp_directory_path() / "vpet-test-output").string();
#endif
}

// The field's outline and lanes, under the projectiles (the battle's own
// screen draws its arena there).
class FieldMarks : public rt::Object {
 public:
  // Keeps a reference to the battle, not a copy, so the battle must outlive this object whenever
  // it draws.
  explicit FieldMarks(const battle_control& m, bool portrait) : m_(m), portrait_(portrait) {}
  void draw() override {
    rt::Graphics& g = world().gfx;
    // Portrait lays the field's length down the screen, so width and height swap and the lane
    // dividers below turn from horizontal to vertical.
    const double w = portrait_ ? m_.field_height : m_.field_width;
    const double h = portrait_ ? m_.field_width : m_.field_height;
    g.set_colour(make_colour_rgb(40, 46, 66));
    g.set_alpha(1);
    g.draw_rectangle(m_.x, m_.y, m_.x + w, m_.y + h, false);
    g.set_colour(make_colour_rgb(90, 100, 130));
    // Two dividers, at one and two lane heights, mark out three lanes; each is a bar 4 units
    // thick, centred on the boundary.
    for (int k = 1; k < 3; ++k) {
      const double at = k * m_.lane_height;
      if (portrait_)
        g.draw_rectangle(m_.x + at - 2, m_.y, m_.x + at + 2, m_.y + h, false);
      else
        g.draw_rectangle(m_.x, m_.y + at - 2, m_.x + w, m_.y + at + 2, false);
    }
    // The drawing colour is state kept in the shared Graphics, so it is put back to white for
    // whatever draws next.
    g.set_colour(c_white);
  }

 private:
  const battle_control& m_;
  bool portrait_;
};

// The first obtainable card of `type`, `size` and the effect given (-2: any).
double card_of(const GameState& c, double type, double size, double effect, double foil = 0) {
  for (std::size_t i = 0; i < c.bullet.size(); ++i) {
    const BulletRow& b = c.bullet[i];
    if (b.card_type != type || b.size != size || b.is_foil != foil) continue;
    // The wildcard is -2 because -1 is a real value to match, a card with no effect. Foil has no
    // wildcard: with the default of 0, foil cards are passed over.
    if (effect != -2 && b.effect_id != effect) continue;
    return double(i);
  }
  // Card 0 also stands for no match, so a caller cannot tell a failed search from a find at index
  // 0.
  return 0;
}

// Returns void because GTEST_SKIP and the ASSERT macros leave the function with a plain return.
// The locals are destroyed in reverse order, so the world goes before the machine, canvas and art
// it was built on.
void picture(bool portrait) {
  const int vw = portrait ? 576 : 1024, vh = portrait ? 1024 : 576;
  auto art = make_game_art();
  SoundBank sounds;
  SdlOptions options;
  options.offscreen = true;
  options.view_w = vw;
  options.view_h = vh;
  auto sdl = SdlPlatform::create(*art, sounds, options);
  if (!sdl) GTEST_SKIP() << "the offscreen renderer did not start";
  auto fonts = make_ttf_fonts();
  MemoryFiles files;
  HeadlessMachine machine(*fonts, files, *art, date_create_datetime(2025, 1, 15, 12, 0, 0));
  Display display;
  display.width = vw;
  display.height = vh;
  display.orientation = portrait ? 1 : 0;
  machine.host.set_display(display);
  Profile profile;
  profile.device = DeviceKind::android;
  rt::World w(machine.backends(profile, &sdl->canvas()));
  w.rng.pin_fresh_seed(7);
  ControlOptions co;
  co.start_orientation = portrait ? 1 : 0;
  control& c = w.create<control>(0, 0, "instances", co);
  w.run_frame();
  // The orientation is given twice, through the display and the control's options; this checks the
  // layout that came of it before anything is placed by it.
  ASSERT_EQ(c.screen_layout, portrait ? 1 : 0);

  for (std::size_t id = 0; id < c.mon.size(); ++id)
    if (c.mon[id].evo_stage == 4) {
      c.mon_stat_id = double(id);
      break;
    }
  c.mon_evo = 4;
  c.mon_atk = c.mon_def = c.mon_spd = 120;
  c.mon_max_health = c.mon_stat_health = 300;
  battle_control& m = create_AI_battle(c, w, c.mon_stat_id, 40, false, match_free_battle, true);
  p1* own = w.find<p1>(instance_ref(m.player_ids[0][0]));
  pAI* ai = w.find<pAI>(instance_ref(m.player_ids[1][0]));
  ASSERT_TRUE(own && ai);
  own->ready = 1;
  ai->ready = 1;
  // Neither side plays by itself: the picture places its own cards.
  own->current_energy = ai->current_energy = 0;
  ai->mon_max_energy = own->mon_max_energy = 0;
  w.create<FieldMarks>(0, 0, "battle_control_layer", m, portrait);

  // Makes a card as if played, then moves it along the field. It uses EXPECT and an explicit
  // return because ASSERT cannot be used in a lambda that returns a value; the cast gives both
  // returns the same type.
  auto fly = [&](battle_player& who, double card, double lane, double pos, double energy = 1) {
    bullet_obj* b = create_bullet_ext(c, w, who, card, lane, 0, 2);
    EXPECT_NE(b, nullptr);
    if (!b) return static_cast<bullet_obj*>(nullptr);
    b->field_pos = pos;
    b->energy = b->prev_energy = energy;
    return b;
  };
  // The player's cards fly towards 0 and the AI's away from it, so the sides start well apart: the
  // closest opposing pair in lane 0 stands at 420 and 220.
  fly(*own, card_of(c, card_type_attack, 1, -1), 0, 600);
  fly(*own, card_of(c, card_type_defense, 1, -2), 1, 640);
  fly(*own, card_of(c, card_type_attack, 1, -2, 1), 2, 520);  // foil
  fly(*own, card_of(c, card_type_speed, 1, effect_split_three), 0, 420);
  fly(*ai, card_of(c, card_type_attack, 1, effect_split_two), 2, 120);
  fly(*ai, card_of(c, card_type_attack, 2, -2), 1, 60, 1.6);
  fly(*ai, card_of(c, card_type_speed, 1, -1), 0, 220, 0.7);
  w.run_frame();
  w.run_frame();
  // Popups on two of them, bursts of each kind.
  int n = 0;
  // The numbers count projectiles in the order visited, which is that of the fly calls: 0 is the
  // first plain attack, 2 the foil card and 5 the wide one. Reordering those calls moves the
  // popups and the glow to other cards.
  w.for_each<bullet_obj>([&](bullet_obj& b) {
    if (n == 0) b.add_popup(stat_popup_energy, 0.3), b.add_popup(stat_popup_speed, -1);
    if (n == 5) b.add_popup(stat_popup_dodge, 0);
    if (n == 2) b.foil_glow = 1;
    ++n;
  });
  // The bursts are placed around a point 350 along the field and 96 across it. Portrait turns the
  // arrangement a quarter clockwise: the first burst, 64 above the point in landscape, lies 64 to
  // its right.
  const double cx = m.x + (portrait ? 96 : 350), cy = m.y + (portrait ? 350 : 96);
  make_explosion_bullet(c, w, portrait ? cx + 64 : cx, portrait ? cy : cy - 64, spr_explosion_bullet, 1, 1, 0.5,
                        c.element_color[element_fire]);
  make_explosion_bullet(c, w, portrait ? cx - 64 : cx + 120, portrait ? cy + 120 : cy + 64, spr_explosion_clash, -3,
                        3, 0.15, c_white);
  make_explosion_bullet(c, w, portrait ? cx : cx - 150, portrait ? cy - 150 : cy, spr_explosion_large, 5, 5, 0.15,
                        c_white);
  // A hit's burst in three elements' colours, caught at three ages.
  const double ages[] = {1, 3, 5};
  const double elements[] = {element_water, element_earth, element_dark};
  for (int k = 0; k < 3; ++k) {
    const double along = (portrait ? cy : cx) - 60 + 60 * k;
    explosion_bullet& e = make_explosion_bullet(c, w, portrait ? cx : along, portrait ? along : cy, spr_explosion_bullet,
                                                k == 1 ? -1 : 1, 1, 0.1, c.element_color[std::size_t(elements[k])]);
    // Each burst starts 1.4 early because 14 frames at its rate of 0.1 add 1.4. The first starts
    // at -0.4 and is at 1 when the picture is taken. Changing the rate or the number of frames
    // means changing 1.4 too.
    e.counter = ages[k] - 1.4;
  }
  for (int k = 0; k < 14; ++k) w.run_frame();
  ASSERT_GT(w.count<bullet_obj>(), 5);
  // Three bursts made singly and three in the loop: all six must still exist, or the picture would
  // lack one.
  ASSERT_EQ(w.count<explosion_bullet>(), 6);

  std::filesystem::create_directories(output_dir());
  // The orientation is in the name so that the two tests do not overwrite each other's picture.
  const std::string path = output_dir() + (portrait ? "/projectiles_portrait.png" : "/projectiles_landscape.png");
  ASSERT_TRUE(sdl->save_screenshot(path));
  std::cout << "wrote " << path << "\n";
}

TEST(ProjectilePicture, Landscape) { picture(false); }
TEST(ProjectilePicture, Portrait) { picture(true); }

}  // namespace
}  // namespace vpet
