// Damages the newer twin of both records: the input takes the place of the
// second twin of the global file and of slot 0's monster file, beside the
// whole older twins. Traps when a twin that no longer holds what its save
// wrote is loaded in place of the older record, or when what loads is
// neither record. Seeded with the newer twins as the game wrote them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_game.h"
#include "platform/ini/ini.h"
#include "state/field_registry.h"
#include "state/save_files.h"
#include "state/save_twins.h"
#include "support/game_checks.h"
#include "support/saved_fields.h"

namespace {

using namespace vpet;

using fuzz::check;

std::string dump(const control& c, const std::vector<std::string>& fields) {
  std::string json, error;
  check(dump_fields(c, fields, json, error));
  return json;
}

// What a twin was, against the twin the game wrote.
enum class Twin {
  as_written,  // the very bytes
  same_text,   // its mark changed, the text it vouches for not
  forged,      // another text whose mark vouches for it
  damaged,     // anything else: the older record must load
};

Twin judge(const std::string& twin, const std::string& written) {
  if (twin == written) return Twin::as_written;
  const std::size_t at = checked_text_offset(twin);
  const std::size_t written_at = checked_text_offset(written);
  if (at != std::string::npos && std::string_view(twin).substr(at) == std::string_view(written).substr(written_at))
    return Twin::same_text;
  if (at != std::string::npos) {
    const IniFile mark = IniFile::parse(std::string_view(twin).substr(0, at));
    const std::string_view body = std::string_view(twin).substr(at);
    if (mark.read_real(check_section, "save_length", -1) == double(body.size()) &&
        mark.read_real(check_section, "save_crc", -1) == double(save_checksum(body)))
      return Twin::forged;
  }
  return Twin::damaged;
}

struct Game : fuzz::FuzzGame {
  // The twins as the game wrote them, and the records each pair loads.
  std::string older_global, newer_global, older_monster, newer_monster;
  std::string global_older, global_newer, monster_older, monster_newer;

  Game() {
    play(1);
    older_global = *files.read(global_save_name);
    older_monster = *files.read("save0.ini");
    play(2);
    newer_global = *files.read(global_save_twin_name);
    newer_monster = *files.read("save0_1.ini");
    load_pair(older_global, std::string(), older_monster, std::string(), global_older, monster_older);
    load_pair(older_global, newer_global, older_monster, newer_monster, global_newer, monster_newer);
    check(global_older != global_newer && monster_older != monster_newer);
  }

  // A player some way into the game, saved: variant 1 into the plain
  // twins, variant 2 into the second twins.
  void play(double variant) {
    control& k = *c;
    k.money = 100 * variant + 0.5;
    k.pixel = 7 * variant;
    k.food_amount[3] = variant;
    k.statistics_global[2] = 60 * variant;
    k.monster_file_id[0] = 40;
    k.mon_stat_id = 40;
    k.mon_stat_xp = 1000 * variant;
    k.mon_stat_atk = 10 + variant;
    k.mon_name_custom = variant == 1 ? "Older" : "Newer";
    k.card_pool[1] = variant;
    k.deck[0][0] = 1;
    k.hunger_graph_list.assign(std::size_t(10 * variant), 0.5);
    k.last_mon_file_id = 0;
    save_monster_file(k, *world, 0);
    save_golbal_file(k, *world);
  }

  // Loads both records from their twins; each record is taken as its own
  // load leaves it (the monster's load marks its cards in the player's
  // collection).
  void load_pair(const std::string& global_plain, const std::string& global_second, const std::string& monster_plain,
                 const std::string& monster_second, std::string& global, std::string& monster) {
    reset();
    files.write(global_save_name, global_plain);
    if (!global_second.empty()) files.write(global_save_twin_name, global_second);
    files.write("save0.ini", monster_plain);
    if (!monster_second.empty()) files.write("save0_1.ini", monster_second);
    load_global_file(*c, *world);
    global = dump(*c, vpet::testing::global_save_fields);
    load_monster_file(*c, *world, 0);
    monster = dump(*c, vpet::testing::monster_save_fields);
  }
};

Game& game() {
  static Game* g = new Game();
  return *g;
}

void expect(Twin twin, const std::string& loaded, const std::string& older, const std::string& newer) {
  switch (twin) {
    case Twin::as_written:
      check(loaded == newer);
      break;
    case Twin::same_text:
      check(loaded == newer || loaded == older);
      break;
    case Twin::forged:
      break;
    case Twin::damaged:
      check(loaded == older);
      break;
  }
}

}  // namespace

// With VPET_FUZZ_SEEDS=DIR the target first writes its seeds into DIR: the
// newer twins as the game wrote them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* dir = std::getenv("VPET_FUZZ_SEEDS")) {
    std::ofstream(std::string(dir) + "/" + global_save_twin_name, std::ios::binary) << game().newer_global;
    std::ofstream(std::string(dir) + "/save0_1.ini", std::ios::binary) << game().newer_monster;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Game& g = game();
  const std::string twin(reinterpret_cast<const char*>(data), size);
  // An empty input would leave the second twins missing, which is no damage.
  if (twin.empty()) return 0;
  std::string global, monster;
  g.load_pair(g.older_global, twin, g.older_monster, twin, global, monster);
  check(vpet::testing::game_state_faults(*g.c).empty());
  expect(judge(twin, g.newer_global), global, g.global_older, g.global_newer);
  expect(judge(twin, g.newer_monster), monster, g.monster_older, g.monster_newer);
  return 0;
}
