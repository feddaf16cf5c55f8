// What the main loop costs: one step of control with the pet walking to and
// eating its food, and ten minutes of play (36,000 frames) on the recording
// backend with every frame's step, draw and GUI passes.
#include <benchmark/benchmark.h>

#include <memory>

#include "art/catalogue.h"
#include "pet/derived_stats.h"
#include "platform/calendar/calendar.h"
#include "platform/calendar/clocks.h"
#include "platform/files.h"
#include "platform/headless/headless_machine.h"
#include "platform/runtime/world.h"
#include "platform/sdl/fonts.h"
#include "shell/control.h"
#include "shell/main_loop.h"
#include "state/enums.h"

namespace {

using namespace vpet;

// A started game on the recording backend, its saves in memory.
struct Game {
  std::unique_ptr<TtfFonts> fonts = make_ttf_fonts();
  MemoryFiles files;
  std::unique_ptr<ArtCatalogue> art = make_game_art();
  HeadlessMachine machine{*fonts, files, *art, *parse_datetime("2025-01-15 12:00:00")};
  std::unique_ptr<rt::World> world;
  control* game = nullptr;

  Game() {
    world = std::make_unique<rt::World>(machine.backends());
    world->rng.pin_fresh_seed(7);
    game = &world->create<control>(0, 0, "instances");
  }

  // A hatched monster, hungry, with pieces of food across the floor.
  void hungry_pet_and_food() {
    control& c = *game;
    c.mon_stat_id = 8;
    c.batsim_complete = 1;
    c.mon_state = mon_state_awake;
    recalculate_mon_variables(c, *world);
    c.mon_stat_hunger = 0.2 * c.mon_max_hunger;
    c.mon_stat_energy = c.mon_max_energy;
    c.mon_stat_health = c.mon_max_health;
    for (rt::List* l : {&c.food_id_list, &c.food_pos_list, &c.food_y_list, &c.food_date_list, &c.food_bites_list})
      l->clear();
    const double now = machine.clock.now();
    for (int i = 0; i < 10; ++i) {
      c.food_id_list.push_back(i % 5);
      c.food_pos_list.push_back(0.05 + 0.1 * i);
      c.food_y_list.push_back(0);
      c.food_date_list.push_back(now);
      c.food_bites_list.push_back(0);
    }
  }

  void frame() {
    machine.clock.advance_seconds(1.0 / 60);
    world->run_frame();
  }
};

void BM_MainLoopStepWalkingAndEating(benchmark::State& state) {
  Game g;
  g.hungry_pet_and_food();
  g.frame();
  for (auto _ : state) {
    if (g.game->food_id_list.size() < 5 || g.game->mon_stat_hunger > 0.5 * g.game->mon_max_hunger) {
      state.PauseTiming();
      g.hungry_pet_and_food();
      state.ResumeTiming();
    }
    g.machine.clock.advance_seconds(1.0 / 60);
    control_step(*g.game);
    benchmark::DoNotOptimize(g.game->mon_pos);
  }
}
BENCHMARK(BM_MainLoopStepWalkingAndEating);

void BM_TenMinutesOfPlay(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Game g;
    g.hungry_pet_and_food();
    state.ResumeTiming();
    for (int i = 0; i < 36000; ++i) g.frame();
    benchmark::DoNotOptimize(g.game->mon_stat_hunger);
    state.PauseTiming();
    g.world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TenMinutesOfPlay)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
