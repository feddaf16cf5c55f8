// A full save of the global and the monster file, and a full load of both,
// for a player well into the game: every card owned, full decks, food on the
// floor and the vitals graphs full.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/calendar/calendar.h"
#include "platform/calendar/clocks.h"
#include "platform/disk_files.h"
#include "platform/files.h"
#include "platform/headless/headless_machine.h"
#include "platform/log.h"
#include "platform/runtime/world.h"
#include "shell/control.h"
#include "state/save_files.h"

namespace {

using namespace vpet;

struct Game {
  MonospaceMetrics metrics;
  EmptySheets sheets;
  HeadlessMachine machine;
  std::unique_ptr<rt::World> world;
  control* c = nullptr;

  explicit Game(Files& files) : machine(metrics, files, sheets, date_create_datetime(2025, 1, 15, 12, 0, 0)) {
    world = std::make_unique<rt::World>(machine.backends());
    world->rng.pin_fresh_seed(1);
    c = &world->create<control>(0, 0);
    play();
  }

  void play() {
    control& k = *c;
    k.money = 123456.5;
    k.mon_stat_id = 40;
    k.monster_file_id = {40, 12, 3, 50, 0, 60, -1};
    k.mon_name_custom = "Benchmark";
    for (std::size_t i = 0; i < k.card_pool.size(); ++i) {
      const bool owned = k.bullet[i].is_unobtainable != 1;
      k.card_pool[i] = owned ? 2 : 0;
      k.card_pool_xp[i] = owned ? 17.25 : 0;
      k.bullet_collection[i] = owned ? 2 : 0;
    }
    for (std::size_t d = 0; d < 3; ++d)
      for (std::size_t j = 0; j < 16; ++j) k.deck[d][j] = double(1 + d * 16 + j);
    for (int i = 0; i < 10; ++i) {
      k.food_id_list.push_back(i);
      k.food_pos_list.push_back(0.1 * i);
      k.food_date_list.push_back(45672.5 - 0.01 * i);
      k.food_bites_list.push_back(i % 4);
      k.food_y_list.push_back(0);
    }
    for (int i = 0; i < 40; ++i) {
      k.hunger_graph_list.push_back(0.025 * i);
      k.energy_graph_list.push_back(0.5);
      k.health_graph_list.push_back(1 - 0.025 * i);
    }
    for (int i = 0; i < 30; ++i) k.eaten_food_list.push_back(i % 35);
    for (int i = 0; i < 5; ++i) {
      k.poop_pos_list.push_back(0.2 * i);
      k.poop_id_list.push_back(i % 2);
    }
  }
};

class QuietLog {
 public:
  QuietLog() : previous_(set_log_sink([](const std::string&) {})) {}
  ~QuietLog() { set_log_sink(previous_); }

 private:
  LogSink previous_;
};

void BM_SaveBothFiles(benchmark::State& state) {
  QuietLog quiet;
  MemoryFiles files;
  Game g(files);
  for (auto _ : state) {
    save_monster_file(*g.c, *g.world, 0);
    save_golbal_file(*g.c, *g.world);
  }
}
BENCHMARK(BM_SaveBothFiles);

void BM_LoadBothFiles(benchmark::State& state) {
  QuietLog quiet;
  MemoryFiles files;
  Game g(files);
  // Both twins of both files, as a running game leaves them.
  for (int i = 0; i < 2; ++i) {
    save_monster_file(*g.c, *g.world, 0);
    save_golbal_file(*g.c, *g.world);
  }
  for (auto _ : state) {
    load_global_file(*g.c, *g.world);
    load_monster_file(*g.c, *g.world, 0);
  }
}
BENCHMARK(BM_LoadBothFiles);

// A save folder on disk for the length of a benchmark.
class DiskFolder {
 public:
  DiskFolder() {
    std::string dir = (std::filesystem::temp_directory_path() / "vpet-bench-XXXXXX").string();
    if (mkdtemp(dir.data())) path_ = dir;
  }
  ~DiskFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The same save through the disk, with its syncs and renames.
void BM_SaveBothFilesToDisk(benchmark::State& state) {
  QuietLog quiet;
  DiskFolder folder;
  if (folder.path().empty()) return state.SkipWithError("no temporary folder");
  DiskFiles files(folder.path());
  Game g(files);
  for (auto _ : state) {
    save_monster_file(*g.c, *g.world, 0);
    save_golbal_file(*g.c, *g.world);
  }
}
BENCHMARK(BM_SaveBothFilesToDisk)->Unit(benchmark::kMillisecond);

// The start-up's load through the disk: both twins of both files read.
void BM_LoadBothFilesFromDisk(benchmark::State& state) {
  QuietLog quiet;
  DiskFolder folder;
  if (folder.path().empty()) return state.SkipWithError("no temporary folder");
  DiskFiles files(folder.path());
  Game g(files);
  for (int i = 0; i < 2; ++i) {
    save_monster_file(*g.c, *g.world, 0);
    save_golbal_file(*g.c, *g.world);
  }
  for (auto _ : state) {
    load_global_file(*g.c, *g.world);
    load_monster_file(*g.c, *g.world, 0);
  }
}
BENCHMARK(BM_LoadBothFilesFromDisk);

}  // namespace
