// Loads arbitrary bytes as a global save file and as a monster save file
// into a fresh game, then saves and loads again into another fresh game.
// Traps when a loaded value could index past a table, when the parallel
// lists lose their pairing, or when what the game saved does not load back
// as the same record.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/calendar/calendar.h"
#include "platform/calendar/clocks.h"
#include "platform/files.h"
#include "platform/headless/headless_machine.h"
#include "platform/log.h"
#include "platform/runtime/world.h"
#include "state/control.h"
#include "state/enums.h"
#include "state/field_registry.h"
#include "state/save_files.h"
#include "state/saved_fields.h"

namespace {

using namespace vpet;

void check(bool ok) {
  if (!ok) __builtin_trap();
}

// One device: every seam in memory, the clock at a fixed moment.
struct Device {
  MonospaceMetrics metrics;
  EmptySheets sheets;
  HeadlessMachine machine;
  std::unique_ptr<rt::World> world;

  explicit Device(MemoryFiles& files) : machine(metrics, files, sheets, date_create_datetime(2025, 1, 15, 12, 0, 0)) {
    world = std::make_unique<rt::World>(machine.backends());
    world->rng.pin_fresh_seed(99);
  }
  Control& start() { return world->create<Control>(0, 0); }
};

bool whole_in(double v, double lo, double hi) { return v == double(static_cast<long long>(v)) && v >= lo && v <= hi; }
bool id_or_none(double v, double count) { return v == -1 || whole_in(v, 0, count - 1); }

void check_sound(const Control& c) {
  for (double s : c.monster_file_id) check(id_or_none(s, c.number_of_monsters));
  check(whole_in(c.last_mon_file_id, 0, 6));
  check(whole_in(c.mon_file_id, 0, 6));
  check(c.monster_file_id[std::size_t(c.mon_file_id)] != -1);
  check(whole_in(c.mon_stat_id, 0, c.number_of_monsters - 1));
  for (double s : c.mon_evo_path) check(id_or_none(s, c.number_of_monsters));
  check(whole_in(c.mon_sel_deck, 0, 2) && whole_in(c.mon_deck_unlocks, 0, 2));
  check(whole_in(c.mon_wallpaper, 0, c.number_of_wallpapers - 1));
  check(whole_in(c.mon_state, 0, 2));
  check(whole_in(c.UI_theme, 0, ui_theme_count - 1));
  check(whole_in(c.batsim_stage, 0, batsim_stage_finished));
  check(whole_in(c.world_map_stage, 0, 8));
  for (double b : c.mon_deck_card_back) check(whole_in(b, 0, c.number_of_card_backs - 1));
  for (const auto& deck : c.deck) {
    bool empty_seen = false;
    for (double id : deck) {
      if (id == -1) {
        empty_seen = true;
        continue;
      }
      check(!empty_seen);
      check(whole_in(id, 0, c.number_of_bullets - 1));
      check(c.bullet[std::size_t(id)].is_unobtainable != 1);
    }
  }
  const std::size_t foods = c.food_id_list.size();
  check(c.food_pos_list.size() == foods && c.food_date_list.size() == foods && c.food_bites_list.size() == foods &&
        c.food_y_list.size() == foods);
  for (double f : c.food_id_list) check(whole_in(f, 0, c.number_of_food - 1));
  for (double f : c.eaten_food_list) check(whole_in(f, 0, c.number_of_food - 1));
  check(c.poop_id_list.size() == c.poop_pos_list.size());
  for (double k : c.poop_id_list) check(k == 0 || k == 1);
  for (double s : c.tournament_daily_state) check(whole_in(s, 0, 5));
  for (double s : c.tournament_weekly_state) check(whole_in(s, 0, 5));
  for (double s : c.tournament_daily_stage) check(whole_in(s, 0, 4));
  for (double s : c.tournament_weekly_stage) check(whole_in(s, 0, 4));
  for (double s : c.title_match_daily_state) check(whole_in(s, 0, 2));
  for (double s : c.title_match_weekly_state) check(whole_in(s, 0, 2));
}

// Every field a save writes and a load restores.
// Everything both files keep: the fields a reload must bring back exactly.
std::vector<std::string> saved_fields() {
  std::vector<std::string> all = vpet::testing::global_save_fields;
  all.insert(all.end(), vpet::testing::monster_save_fields.begin(), vpet::testing::monster_save_fields.end());
  return all;
}

std::string dump(const Control& c) {
  std::string json, error;
  check(dump_fields(c, saved_fields(), json, error));
  return json;
}

class Quiet {
 public:
  Quiet() : previous_(set_log_sink([](const std::string&) {})) {}
  ~Quiet() { set_log_sink(previous_); }

 private:
  LogSink previous_;
};

}  // namespace

// Byte 0 picks the twins the inputs go to; bytes 1-2 split the rest into
// the global file and the monster file of slot 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  Quiet quiet;
  const std::uint8_t pick = data[0];
  const std::size_t rest = size - 3;
  const std::size_t split = rest == 0 ? 0 : (std::size_t(data[1]) << 8 | data[2]) % (rest + 1);
  const std::string_view body(reinterpret_cast<const char*>(data + 3), rest);
  const std::string global(body.substr(0, split));
  const std::string monster(body.substr(split));

  MemoryFiles files;
  files.write((pick & 1) ? "global_save_1.ini" : "global_save.ini", global);
  files.write((pick & 2) ? "save0_1.ini" : "save0.ini", monster);
  if (pick & 4) files.write((pick & 1) ? "global_save.ini" : "global_save_1.ini", monster);

  std::string first;
  {
    Device d(files);
    Control& c = d.start();
    check_sound(c);
    save_monster_file(c, *d.world, c.mon_file_id);
    save_golbal_file(c, *d.world);
    first = dump(c);
  }
  {
    Device d(files);
    Control& c = d.start();
    check_sound(c);
    check(dump(c) == first);
  }
  return 0;
}
