// Whole battles from creation to teardown, played by the battle harness's
// bot: the steps a second of a typical battle, and of one whose deck is all
// cards whose effects make projectiles.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "art/catalogue.h"
#include "platform/calendar/calendar.h"
#include "platform/files.h"
#include "platform/headless/headless_machine.h"
#include "platform/runtime/world.h"
#include "platform/sdl/fonts.h"
#include "shell/control.h"
#include "support/battle_harness.h"

namespace {

using namespace vpet;

struct Game {
  Game() { game = &world->create<control>(0, 0, "instances"); }
  std::unique_ptr<TtfFonts> fonts = make_ttf_fonts();
  MemoryFiles files;
  std::unique_ptr<ArtCatalogue> art = make_game_art();
  HeadlessMachine machine{*fonts, files, *art, date_create_datetime(2025, 1, 15, 12, 0, 0)};
  std::unique_ptr<rt::World> world = std::make_unique<rt::World>(machine.backends());
  control* game = nullptr;
};

void run(benchmark::State& state, const BattleSetup& base) {
  Game g;
  long steps = 0, projectiles = 0, battles = 0;
  BattleSetup s = base;
  for (auto _ : state) {
    const BattleOutcome o = run_battle(*g.game, *g.world, s);
    if (!o.ended || !o.faults.empty()) state.SkipWithError("a battle did not end soundly");
    steps += o.frames;
    projectiles += o.projectiles;
    ++battles;
    s.seed += 1;
  }
  state.SetItemsProcessed(steps);
  state.counters["steps_per_battle"] = double(steps) / double(battles);
  state.counters["projectiles_per_battle"] = double(projectiles) / double(battles);
}

// A stage-4 monster against an opponent of difficulty 1, its deck the
// cards it can pay in turn.
void BM_TypicalBattle(benchmark::State& state) {
  BattleSetup s;
  s.stage = 4;
  s.difficulty = 1;
  s.seed = 100;
  run(state, s);
}
BENCHMARK(BM_TypicalBattle)->Unit(benchmark::kMillisecond);

// A stage-6 monster with splits into three, splits into two, turrets,
// clones, shields ahead and power-ups, quick and tough and played without
// rest, against an opponent of difficulty 2 in an arena.
void BM_EffectHeavyBattle(benchmark::State& state) {
  BattleSetup s;
  s.stage = 6;
  s.difficulty = 2;
  s.arena = true;
  s.seed = 200;
  s.deck = {121, 124, 127, 130, 103, 106, 159, 161, 79, 82, 91, 94, 109, 112, 132, 105};
  // Quick enough to pay for them, weak enough and tough enough to last.
  s.stats = HarnessStats{30, 150, 30000, 3000, 60};
  s.bot_rest_min = 2;
  s.bot_rest_max = 8;
  run(state, s);
}
BENCHMARK(BM_EffectHeavyBattle)->Unit(benchmark::kMillisecond);

}  // namespace
