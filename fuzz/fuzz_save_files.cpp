// Loads arbitrary bytes as a global save file and as a monster save file
// into a fresh game, then saves and loads again into another fresh game.
// Traps when the loaded game is not sane (a stored id outside its
// catalogue, parallel lists that lost their pairing, a number that is not
// finite), or when what the game saved does not load back as the same
// record.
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
#include "shell/control.h"
#include "state/field_registry.h"
#include "state/save_files.h"
#include "support/game_checks.h"
#include "support/saved_fields.h"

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
  control& start() { return world->create<control>(0, 0); }
};

// Every field a save writes and a load restores.
// Everything both files keep: the fields a reload must bring back exactly.
std::vector<std::string> saved_fields() {
  std::vector<std::string> all = vpet::testing::global_save_fields;
  all.insert(all.end(), vpet::testing::monster_save_fields.begin(), vpet::testing::monster_save_fields.end());
  return all;
}

std::string dump(const control& c) {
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
    control& c = d.start();
    check(vpet::testing::game_state_faults(c).empty());
    save_monster_file(c, *d.world, c.mon_file_id);
    save_golbal_file(c, *d.world);
    first = dump(c);
  }
  {
    Device d(files);
    control& c = d.start();
    check(vpet::testing::game_state_faults(c).empty());
    check(dump(c) == first);
  }
  return 0;
}
