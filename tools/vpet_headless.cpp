// vpet-headless: the real game loop with no window, for scripted runs,
// screenshots, dumps of the game state and the art gallery.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "art/gallery.h"
#include "card_face_page.h"
#include "art/sound_bank.h"
#include "battle_run.h"
#include "platform/calendar/calendar.h"
#include "platform/calendar/clocks.h"
#include "platform/disk_files.h"
#include "platform/headless/frame_dump.h"
#include "platform/headless/headless_machine.h"
#include "platform/headless/tee_canvas.h"
#include "platform/headless/input_script.h"
#include "platform/log.h"
#include "platform/runtime/world.h"
#include "platform/sdl/desktop_online.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/control.h"
#include "shell/rooms.h"
#include "state/field_registry.h"
#include "state/table_dump.h"

namespace {

// Filled by parse_options and only read by main. An empty string or empty optional means the
// option was not given; parse_options refuses empty values on the command line, so the two can't
// be confused.
struct Options {
  std::string save_dir;
  // Unset means the run starts at the system clock's present time.
  std::optional<double> now;
  std::optional<std::int64_t> seed;
  // 0 is allowed: no frame runs, and together with --gallery alone it ends the program once the
  // sheets are written.
  long steps = 1;
  std::optional<bool> portrait;  // unset: the game's own orientation
  std::string input_file;
  std::string screenshot;
  std::string dump_frame;
  std::vector<std::string> dump;
  std::optional<std::string> dump_table;
  std::string gallery;
  // Also picks the default orientation when neither --portrait nor --landscape is given: landscape
  // for desktop, portrait for the phones.
  vpet::DeviceKind device = vpet::DeviceKind::desktop;
};

// --help prints this on standard output, fail() on standard error. --battle is listed here but has
// no branch in parse_options; main hands it to run_battle_option first.
const char* usage_text =
    "usage: vpet-headless [options]\n"
    "  --save-dir DIR          save folder (default: a temporary folder, removed at the end)\n"
    "  --now \"YYYY-MM-DD HH:MM:SS\"  the clock's start; it advances 1/60 s a step\n"
    "  --seed N                replaces every fresh random seed, so runs repeat\n"
    "  --steps N               steps to run (default 1)\n"
    "  --portrait | --landscape  the display's orientation (on the desktop the game is turned\n"
    "                          as the developer key O turns it)\n"
    "  --device desktop|android|ios\n"
    "  --input FILE            one event a line: STEP press X Y | release X Y | move X Y | key NAME | text \"...\"\n"
    "  --screenshot FILE.png   the last frame, rendered by SDL's software renderer offscreen\n"
    "  --dump-frame FILE       the last frame's draw records (the GUI pass and the dialogs too) as a JSON array\n"
    "  --dump FIELD[,FIELD...] after the last step, the named fields of control as one JSON object\n"
    "  --dump-table NAME       a catalogue or static table as a JSON array of rows\n"
    "  --gallery DIR           every art sheet as a PNG contact sheet\n"
    "  --battle STAGE,DIFFICULTY[,arena][,field] [--seed N] [--battles N]\n"
    "                          whole battles played by a bot, one JSON object a line\n";

// std::exit does not unwind the stack, so destructors of main's locals do not run. Call this only
// before main creates its TempDir, or the temporary folder stays on disk; later errors return from
// main instead.
[[noreturn]] void fail(const std::string& msg) {
  std::cerr << "vpet-headless: " << msg << "\n" << usage_text;
  std::exit(2);
}

// Accepts base 10 only and the whole string: for "12x" end stops at the x and the result is false.
// A value too large for long long is refused through errno, which is cleared first because strtoll
// leaves an old error in place on success.
bool parse_long(const std::string& s, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoll(s.c_str(), &end, 10);
  return errno == 0 && end && *end == '\0';
}

// Goes left to right and stops at the first bad option through fail(). A repeated option
// overwrites its earlier value, except --dump, which adds to its list.
Options parse_options(int argc, char** argv) {
  Options o;
  // Takes i by reference and moves it onto the value, so the loop's own ++i then lands on the next
  // option. The next argument is taken whatever it looks like, which lets "--seed -5" work. After
  // the move, argv[i - 1] is the option's name for the message.
  auto value = [&](int& i) -> std::string {
    if (i + 1 >= argc) fail(std::string("missing value after ") + argv[i]);
    const std::string v = argv[++i];
    if (v.empty()) fail(std::string(argv[i - 1]) + " wants a value, got \"\"");
    return v;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << usage_text;
      std::exit(0);
    } else if (a == "--save-dir") {
      o.save_dir = value(i);
    } else if (a == "--now") {
      const std::string v = value(i);
      o.now = vpet::parse_datetime(v);
      if (!o.now) fail("--now wants \"YYYY-MM-DD HH:MM:SS\", got \"" + v + "\"");
    } else if (a == "--seed") {
      long long s = 0;
      const std::string v = value(i);
      if (!parse_long(v, s)) fail("--seed wants a whole number, got \"" + v + "\"");
      o.seed = s;
    } else if (a == "--steps") {
      long long s = 0;
      const std::string v = value(i);
      // The range is checked on the long long before the cast below, so the number fits even where
      // long has 32 bits.
      if (!parse_long(v, s) || s < 0 || s > 100000000) fail("--steps wants a whole number 0..100000000, got \"" + v + "\"");
      o.steps = long(s);
    } else if (a == "--portrait") {
      o.portrait = true;
    } else if (a == "--landscape") {
      o.portrait = false;
    } else if (a == "--device") {
      const std::string v = value(i);
      if (v == "desktop") o.device = vpet::DeviceKind::desktop;
      else if (v == "android") o.device = vpet::DeviceKind::android;
      else if (v == "ios") o.device = vpet::DeviceKind::ios;
      else fail("--device wants desktop, android or ios, got \"" + v + "\"");
    } else if (a == "--input") {
      o.input_file = value(i);
    } else if (a == "--screenshot") {
      o.screenshot = value(i);
    } else if (a == "--dump-frame") {
      o.dump_frame = value(i);
    } else if (a == "--dump") {
      std::stringstream ss(value(i));
      std::string f;
      // Empty pieces are dropped: "a,,b" gives a and b, while "," gives nothing and is refused
      // below.
      while (std::getline(ss, f, ','))
        if (!f.empty()) o.dump.push_back(f);
      if (o.dump.empty()) fail("--dump wants at least one field name");
    } else if (a == "--dump-table") {
      o.dump_table = value(i);
    } else if (a == "--gallery") {
      o.gallery = value(i);
    } else {
      fail("unknown option \"" + a + "\"");
    }
  }
  return o;
}

// A temporary save folder that is removed when the run ends.
struct TempDir {
  // Stays empty when the folder could not be made; main checks that only when it needs the folder.
  std::string path;
  TempDir() {
    // mkdtemp writes the folder's real name over the six X's, so it needs this writable string and
    // not a literal.
    std::string tmpl = (std::filesystem::temp_directory_path() / "vpet-headless-XXXXXX").string();
    if (char* p = mkdtemp(tmpl.data())) path = p;
  }
  ~TempDir() {
    if (path.empty()) return;
    // The error_code form reports failure without throwing; an exception leaving a destructor
    // would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// Far more than any list of events; a device such as /dev/zero never ends.
constexpr std::size_t input_limit = 16 * 1024 * 1024;

// The whole input file, or the reason it cannot be the input. A pipe or a
// device is read as far as it goes, up to the limit; a folder is refused.
std::optional<std::string> read_input_file(const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (ec || !fs::exists(st)) {
    error = "cannot read the input file \"" + path + "\": " + (ec ? ec.message() : "there is no such file");
    return std::nullopt;
  }
  // On Linux a folder may open like a file and fail only on reading, so it is turned away here
  // with a clear message.
  if (fs::is_directory(st)) {
    error = "the input file \"" + path + "\" is a folder; --input wants a file of events";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open the input file \"" + path + "\"";
    return std::nullopt;
  }
  std::string text;
  std::vector<char> buf(64 * 1024);
  // A 70000-byte file takes two passes, 65536 and 4464 bytes. The short second read already sets
  // the fail bit, so the bytes counted by gcount are appended before the loop tests the stream
  // again.
  while (in) {
    in.read(buf.data(), std::streamsize(buf.size()));
    text.append(buf.data(), std::size_t(in.gcount()));
    // Checked after each block, so memory use passes the limit by at most one 64 KiB buffer.
    // Exactly 16 MiB is still accepted.
    if (text.size() > input_limit) {
      error = "the input file \"" + path + "\" holds more than 16 MiB; --input wants a file of events";
      return std::nullopt;
    }
  }
  // Reaching the end sets eof and fail but not bad, so only a real read error counts here.
  if (in.bad()) {
    error = "cannot read the input file \"" + path + "\"";
    return std::nullopt;
  }
  return text;
}

// Stops at once if the folder cannot be made, but carries on past a picture that cannot be
// written, so one failure does not cost the rest. Returns 0 only if nothing failed.
int write_gallery(const vpet::ArtCatalogue& art, const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::cerr << "vpet-headless: cannot make the folder " << dir << ": " << ec.message() << "\n";
    return 1;
  }
  int failures = 0;
  for (int id : art.sheet_ids()) {
    const vpet::SheetInfo* info = art.sheet_info(id);
    // An id without sheet info is passed over and does not count as a failure.
    if (!info) continue;
    const vpet::Image sheet = vpet::contact_sheet(art, id);
    // The id in front, as in 12_name.png for id 12, keeps two sheets of the same name from
    // overwriting each other.
    const std::string path = (std::filesystem::path(dir) / (std::to_string(id) + "_" + info->name + ".png")).string();
    if (!vpet::save_png(sheet, path)) {
      std::cerr << "vpet-headless: cannot write " << path << "\n";
      ++failures;
    }
  }
  // And pages of card faces, a world map, the device and the menu panel as
  // the game composes them from those sheets.
  if (!vpet::write_card_face_page(art, (std::filesystem::path(dir) / "card_faces.png").string())) ++failures;
  if (!vpet::write_world_map_page(art, (std::filesystem::path(dir) / "world_map.png").string())) ++failures;
  if (!vpet::write_device_page(art, (std::filesystem::path(dir) / "device.png").string())) ++failures;
  if (!vpet::write_ui_page(art, (std::filesystem::path(dir) / "ui.png").string())) ++failures;
  return failures == 0 ? 0 : 1;
}

}  // namespace

// Checks everything from the command line first, then builds the machine, runs the steps and
// writes the outputs. Outside a battle run the exit code is 2 for bad options, input or dump
// names, 1 for work that failed and 0 otherwise.
int main(int argc, char** argv) {
  // Has to come before parse_options, which would refuse --battle as unknown. An empty result
  // means an ordinary run.
  if (const std::optional<int> rc = vpet::run_battle_option(argc, argv)) return *rc;
  const Options opt = parse_options(argc, argv);

  std::string input_text;
  if (!opt.input_file.empty()) {
    std::string error;
    std::optional<std::string> text = read_input_file(opt.input_file, error);
    if (!text) fail(error);
    input_text = std::move(*text);
  }
  // Only an existing path that is not a folder is refused here. A missing folder passes, and
  // files.ready() below tells whether it could be made.
  if (!opt.save_dir.empty()) {
    std::error_code ec;
    if (std::filesystem::exists(opt.save_dir, ec) && !std::filesystem::is_directory(opt.save_dir, ec))
      fail("--save-dir \"" + opt.save_dir + "\" is a file, not a folder");
  }
  vpet::InputScript script;
  // An empty input file is the same as none: the script keeps no events.
  if (!input_text.empty()) {
    script = vpet::parse_input_script(input_text);
    if (!script.ok()) fail(opt.input_file + ": " + script.error);
  }

  auto art = vpet::make_game_art();
  if (!opt.gallery.empty()) {
    const int rc = write_gallery(*art, opt.gallery);
    // "--gallery out --steps 0" ends here. "--gallery out" alone goes on to run the game, because
    // steps defaults to 1.
    if (rc != 0 ||
        (opt.steps == 0 && opt.dump.empty() && !opt.dump_table && opt.screenshot.empty() && opt.dump_frame.empty()))
      return rc;
  }
  vpet::SoundBank sounds;

  // Declared before the files and the world, so it is destroyed after them and the folder goes
  // last. Every return below runs its destructor too.
  TempDir temp;
  std::string save_dir = opt.save_dir;
  if (save_dir.empty()) {
    if (temp.path.empty()) {
      std::cerr << "vpet-headless: cannot make a temporary save folder\n";
      return 1;
    }
    save_dir = temp.path;
  }
  vpet::DiskFiles files(save_dir);
  if (!files.ready()) {
    std::cerr << "vpet-headless: the save folder " << save_dir << " cannot be made\n";
    return 1;
  }

  vpet::SystemClock system_clock;

  // With no orientation option, --device ios gives portrait at 576 by 1152 and desktop gives 1152
  // by 576.
  const bool portrait = opt.portrait.value_or(opt.device != vpet::DeviceKind::desktop);
  const int view_w = portrait ? 576 : 1152;
  const int view_h = portrait ? 1152 : 576;
  vpet::Display display;
  display.width = view_w;
  display.height = view_h;
  display.orientation = portrait ? 1 : 0;

  // A screenshot is drawn by the real renderer; otherwise draw calls are
  // only recorded, measured with the same fonts.
  std::unique_ptr<vpet::SdlPlatform> sdl;
  if (!opt.screenshot.empty()) {
    vpet::SdlOptions so;
    so.offscreen = true;
    so.view_w = view_w;
    so.view_h = view_h;
    sdl = vpet::SdlPlatform::create(*art, sounds, so);
    if (!sdl) {
      std::cerr << "vpet-headless: the offscreen renderer did not start\n";
      return 1;
    }
  }
  std::unique_ptr<vpet::TtfFonts> fonts = vpet::make_ttf_fonts();
  vpet::HeadlessMachine machine(*fonts, files, *art, opt.now ? *opt.now : system_clock.now());
  machine.host.set_display(display);
  machine.input.load(script.events);
  // A reference, not a copy: advancing it in the loop must move the clock inside the machine.
  vpet::ManualClock& clock = machine.clock;

  vpet::Profile profile;
  profile.device = opt.device;
  // The build has to define VPET_DEVELOPER, as 0 for a plain build; an undefined name would not
  // compile.
  profile.developer = VPET_DEVELOPER != 0;
  // A screenshot run that also dumps its frame records what it renders.
  std::unique_ptr<vpet::TeeCanvas> tee;
  if (sdl && !opt.dump_frame.empty()) tee = std::make_unique<vpet::TeeCanvas>(sdl->canvas());
  // Three cases: screenshot and frame dump go through the tee, a screenshot alone goes straight to
  // SDL's canvas, and without a screenshot null is passed and the frame is later read from
  // machine.canvas.
  vpet::Canvas* draw_into = tee ? static_cast<vpet::Canvas*>(tee.get()) : sdl ? &sdl->canvas() : nullptr;
  vpet::rt::Backends b = machine.backends(profile, draw_into);
  // The real game's stand-in, not the recording fake of the tests.
  vpet::DesktopOnlineService online;
  b.online = &online;

  vpet::rt::World world(b);
  // Pinned before the world starts, so seeds drawn during the start are covered as well.
  if (opt.seed) world.rng.pin_fresh_seed(*opt.seed);
  // The desktop turns only by the developer key; --portrait starts it turned,
  // so the first frame is already drawn upright.
  vpet::ControlOptions control_options;
  control_options.start_orientation = portrait ? 1 : 0;
  world.set_rooms(vpet::game_rooms(control_options));
  world.start();
  // The clock moves before each frame, so the first frame is already 1/60 s past the start and 60
  // steps make one second.
  for (long i = 0; i < opt.steps; ++i) {
    clock.advance_seconds(1.0 / 60.0);
    world.run_frame();
    // Tested after the frame is done, so the outputs below show the frame in which the game quit.
    if (world.input.quit) break;
  }

  // Remembers a failed picture or frame dump while the remaining outputs are still tried.
  int rc = 0;
  // sdl cannot be null here: a screenshot was asked for, and main has returned if the renderer did
  // not start.
  if (!opt.screenshot.empty() && !sdl->save_screenshot(opt.screenshot)) {
    std::cerr << "vpet-headless: cannot write the screenshot " << opt.screenshot << "\n";
    rc = 1;
  }

  if (!opt.dump_frame.empty()) {
    const std::string json =
        tee ? vpet::frame_dump_json(tee->last_frame(), tee->layers(), *art, tee->metrics())
            : vpet::frame_dump_json(machine.canvas.last_frame(), machine.canvas.layers(), *art, machine.canvas.metrics());
    std::ofstream out(opt.dump_frame, std::ios::binary | std::ios::trunc);
    out << json << "\n";
    // Without the flush a short text could still sit in the buffer, and a full disk would show
    // only in the destructor, after the check.
    out.flush();
    if (!out) {
      std::cerr << "vpet-headless: cannot write the frame dump " << opt.dump_frame << "\n";
      rc = 1;
    }
  }

  const vpet::control* game = world.first<vpet::control>();
  const bool dumps = !opt.dump.empty() || opt.dump_table;
  // A missing control object matters only when a dump was asked for; a screenshot or frame dump
  // works without it.
  if (dumps && !game) {
    std::cerr << "vpet-headless: the game has not started after " << opt.steps << " step"
              << (opt.steps == 1 ? "" : "s") << ", so there is nothing to dump"
              << (profile.developer ? " (a developer build shows \"Loading...\" for its first 30 steps)" : "")
              << "; run more steps\n";
    return 1;
  }
  if (!opt.dump.empty()) {
    std::string json, error;
    // The JSON is printed only after success, so a failed dump puts nothing on standard output and
    // the reason goes to standard error.
    if (!vpet::dump_fields(*game, opt.dump, json, error)) {
      std::cerr << "vpet-headless: " << error << "\n";
      return 2;
    }
    std::cout << json << "\n";
  }
  if (opt.dump_table) {
    std::string json;
    // With --dump as well, the object's line is already out by now and the table's array follows
    // it, even if the table name then proves unknown.
    if (!vpet::dump_table(*game, *game, *opt.dump_table, json)) {
      std::cerr << "vpet-headless: no table named \"" << *opt.dump_table << "\"; tables:";
      for (const auto& n : vpet::table_names()) std::cerr << " " << n;
      std::cerr << "\n";
      return 2;
    }
    std::cout << json << "\n";
  }
  return rc;
}
