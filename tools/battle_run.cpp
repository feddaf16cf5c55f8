/*
 * Plays battles asked for on the command line and prints one JSON line for each. The arguments are
 * checked before any fonts, art or renderer are made, so a bad command line ends early with code
 * 2. Each battle then gets its own files, machine and world, sharing the fonts, the art and, if
 * pictures are wanted, one offscreen renderer. A frame callback advances clock and world together
 * and takes the screenshots; run_battle() is handed that callback to drive the game. An unsound
 * battle or a failed screenshot sets the exit code to 1, but the remaining seeds are still played.
 */
#include "battle_run.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "art/sound_bank.h"
#include "battle/battle_control.h"
#include "battle/battle_values.h"
#include "platform/calendar/calendar.h"
#include "platform/files.h"
#include "platform/headless/headless_machine.h"
#include "platform/runtime/world.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/control.h"
#include "shell/layout.h"
#include "shell/rooms.h"
#include "support/battle_harness.h"

namespace vpet {

namespace {

const char* battle_usage =
    "usage: vpet-headless --battle STAGE,DIFFICULTY[,arena][,field] [--seed N] [--battles N]\n"
    "                     [--screenshot FILE.png [--at STEP]] [--results-screenshot FILE.png] [--portrait]\n"
    "  STAGE 2..6 is the player's monster's, DIFFICULTY 0..100 the AI's; \"arena\" (or a third\n"
    "  item 1) fights in the arena of the opponent's elements, \"field\" (or a fourth item 1)\n"
    "  is a field-control battle. --seed S (default 1) seeds the battle; --battles N plays N\n"
    "  battles on the seeds S, S+1, ..., each in a game started afresh. One JSON object a\n"
    "  line; the same seed prints the same line. --screenshot writes the first battle's frame\n"
    "  at STEP (default 900) of the fight, --results-screenshot its results screen once it has\n"
    "  arrived, both rendered offscreen; --portrait plays in the portrait layout.\n";

// Returns the exit code so that callers can write "return bad(...)". The text goes to standard
// error, which leaves standard output to the JSON lines.
int bad(const std::string& msg) {
  std::cerr << "vpet-headless: " << msg << "\n" << battle_usage;
  return 2;
}

// The empty string needs its own test: strtoll would leave end at the terminator and it would pass
// as 0. errno is cleared first because strtoll sets it on overflow but does not reset it. "12x"
// fails because end stops at the x.
bool parse_whole(const std::string& s, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(s.c_str(), &end, 10);
  return errno == 0 && end && *end == '\0';
}

// strtod also reads "inf" and "nan". The finite test matters most for nan, which would slip
// through the caller's range check, since both of its comparisons are false.
bool parse_real(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(s.c_str(), &end);
  return errno == 0 && end && *end == '\0' && std::isfinite(out);
}

// "STAGE,DIFFICULTY[,arena][,field]" into the setup, or the reason it is not one.
std::string parse_battle(const std::string& arg, BattleSetup& s) {
  std::vector<std::string> items;
  std::stringstream ss(arg);
  // "4,50,arena,field" gives four items. A comma at the very end adds none, so "4,50," counts as
  // two, while "4,50,," has an empty third item that the loop below rejects.
  for (std::string item; std::getline(ss, item, ',');) items.push_back(item);
  if (items.size() < 2 || items.size() > 4) return "--battle wants STAGE,DIFFICULTY[,arena][,field], got \"" + arg + "\"";
  long long stage = 0;
  if (!parse_whole(items[0], stage) || stage < 2 || stage > 6)
    return "--battle wants a stage 2..6 (a monster with a hand), got \"" + items[0] + "\"";
  s.stage = double(stage);
  if (!parse_real(items[1], s.difficulty) || s.difficulty < 0 || s.difficulty > 100)
    return "--battle wants a difficulty 0..100, got \"" + items[1] + "\"";
  // The words may stand in either place, but 0 and 1 count by position: third is the arena, fourth
  // is field control. So "4,50,0,1" is a field battle outside the arena, and "4,50,field" needs no
  // placeholder.
  for (std::size_t k = 2; k < items.size(); ++k) {
    const std::string& it = items[k];
    if (it == "arena") s.arena = true;
    else if (it == "field") s.field_control = true;
    else if (it == "0" || it == "1") (k == 2 ? s.arena : s.field_control) = it == "1";
    else return "--battle wants \"arena\", \"field\", 0 or 1 after the difficulty, got \"" + it + "\"";
  }
  return "";
}

}  // namespace

std::optional<int> run_battle_option(int argc, char** argv) {
  // A first pass only decides whether this command line is ours. --battles counts as asking too,
  // so that giving it without --battle is reported further down instead of being passed over.
  bool asked = false;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--battle" || std::string(argv[i]) == "--battles") asked = true;
  if (!asked) return std::nullopt;

  BattleSetup setup;
  bool have_battle = false, portrait = false;
  long long seed = 1, count = 1, shot_at = 900;
  std::string shot, results_shot;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // The one option without a value, so it has to be handled before the check that another
    // argument follows.
    if (a == "--portrait") {
      portrait = true;
      continue;
    }
    if (i + 1 >= argc) return bad("missing value after " + a);
    const std::string v = argv[++i];
    if (a == "--battle") {
      if (const std::string why = parse_battle(v, setup); !why.empty()) return bad(why);
      have_battle = true;
    } else if (a == "--seed") {
      if (!parse_whole(v, seed)) return bad("--seed wants a whole number, got \"" + v + "\"");
    } else if (a == "--battles") {
      if (!parse_whole(v, count) || count < 1 || count > 1000000)
        return bad("--battles wants a whole number 1..1000000, got \"" + v + "\"");
    } else if (a == "--screenshot") {
      shot = v;
    } else if (a == "--results-screenshot") {
      results_shot = v;
    } else if (a == "--at") {
      if (!parse_whole(v, shot_at) || shot_at < 1) return bad("--at wants a step 1 or more, got \"" + v + "\"");
    } else {
      return bad("with --battle only --seed, --battles, --screenshot, --at, --results-screenshot and --portrait may "
                 "be given, got \"" + a + "\"");
    }
  }
  if (!have_battle) return bad("--battles wants --battle STAGE,DIFFICULTY too");

  // Each battle in a game of its own, started afresh: the game lives on
  // between battles (its clock, its pet's life in the scene), and the pet's
  // life draws from the same random stream, so a battle after another would
  // not be its seed's alone.
  std::unique_ptr<TtfFonts> fonts = make_ttf_fonts();
  std::unique_ptr<ArtCatalogue> art = make_game_art();
  const int view_w = portrait ? 576 : 1152, view_h = portrait ? 1152 : 576;
  // Screenshots are drawn by the real renderer, offscreen.
  SoundBank sounds;
  // Stays null when no picture is wanted, and the loop tests it to decide whether to shoot. It
  // lives outside the loop because the first world draws on its canvas.
  std::unique_ptr<SdlPlatform> sdl;
  if (!shot.empty() || !results_shot.empty()) {
    SdlOptions so;
    so.offscreen = true;
    so.view_w = view_w;
    so.view_h = view_h;
    sdl = SdlPlatform::create(*art, sounds, so);
    if (!sdl) {
      std::cerr << "vpet-headless: the offscreen renderer did not start\n";
      return 1;
    }
  }
  int rc = 0;
  for (long long k = 0; k < count; ++k) {
    MemoryFiles files;
    // The clock starts at the same fixed moment for each battle, so the result does not depend on
    // the day of the run.
    HeadlessMachine machine(*fonts, files, *art, date_create_datetime(2025, 1, 15, 12, 0, 0));
    Display display;
    display.width = view_w;
    display.height = view_h;
    display.orientation = portrait ? 1 : 0;
    machine.host.set_display(display);
    Profile profile;
    profile.device = DeviceKind::desktop;
    profile.developer = VPET_DEVELOPER != 0;
    // Only the first battle is rendered and photographed; the later ones are given no canvas of
    // the renderer.
    const bool shoot = sdl && k == 0;
    rt::World world(machine.backends(profile, shoot ? &sdl->canvas() : nullptr));
    ControlOptions control_options;
    control_options.start_orientation = portrait ? 1 : 0;
    world.set_rooms(game_rooms(control_options));
    world.start();
    long long fight_frames = 0;
    bool results_taken = false;
    // Runs one step of a sixtieth of a second, moving the clock before the world so that the frame
    // sees the new time. It holds references to this battle's locals and must not outlive the loop
    // body.
    const FrameRunner frame = [&] {
      machine.clock.advance_seconds(1.0 / 60.0);
      world.run_frame();
      if (!shoot) return;
      const control* game = world.first<control>();
      const battle_control* m = game ? running_master(*game, world) : nullptr;
      if (!m) return;
      // Frames count only while a battle is running, and the count is raised before the
      // comparison, so the first such frame is step 1. The default 900 is therefore 15 seconds
      // into the fight.
      if (++fight_frames == shot_at && !shot.empty() && !sdl->save_screenshot(shot)) {
        std::cerr << "vpet-headless: cannot write the screenshot " << shot << "\n";
        rc = 1;
      }
      if (!results_taken && !results_shot.empty() && m->post_battle_state == post_battle_results) {
        // Set before saving, so a failed write is reported once and not again on each frame of the
        // results screen.
        results_taken = true;
        if (!sdl->save_screenshot(results_shot)) {
          std::cerr << "vpet-headless: cannot write the screenshot " << results_shot << "\n";
          rc = 1;
        }
      }
    };
    control* game = nullptr;
    // The control object may not exist right after start, so up to 100 frames are run, looking for
    // it before each one.
    for (int f = 0; f < 100 && !(game = world.first<control>()); ++f) frame();
    if (!game) {
      std::cerr << "vpet-headless: the game did not start\n";
      return 1;
    }
    // The layout asked for, whatever the desktop's own orientation.
    game->orientation = portrait ? 1 : 0;
    set_screen_orientation(*game, world);

    // The setup is reused and just its seed changes: --seed 5 --battles 3 plays 5, 6 and 7.
    setup.seed = seed + k;
    const BattleOutcome o = run_battle(*game, world, setup, frame);
    std::cout << battle_outcome_json(o) << "\n";
    // Sound means that the battle ended, reported no faults, applied its results exactly once and
    // never had more than one master. The JSON line is already out by now, so an unsound battle
    // can still be studied from it.
    if (!o.ended || !o.faults.empty() || o.results_applied != 1 || o.most_masters != 1) {
      std::cerr << "vpet-headless: the battle of seed " << setup.seed << " did not end soundly\n";
      rc = 1;
    }
  }
  std::cout.flush();
  return rc;
}

}  // namespace vpet
