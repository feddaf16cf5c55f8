// The wall-clock life of the game: catching up an absence (its cost must not
// grow with the length of the absence), generating the day's content and one
// weekly world map.
#include <benchmark/benchmark.h>

#include <memory>

#include "art/catalogue.h"
#include "pet/catch_up.h"
#include "pet/daily.h"
#include "pet/world_map.h"
#include "platform/calendar/calendar.h"
#include "platform/calendar/clocks.h"
#include "platform/files.h"
#include "platform/headless/headless_machine.h"
#include "platform/runtime/world.h"
#include "platform/sdl/fonts.h"
#include "shell/control.h"
#include "state/day_keys.h"

namespace {

using namespace vpet;

// A started game on the recording backend, its saves in memory.
struct Game {
  std::unique_ptr<TtfFonts> fonts = make_ttf_fonts();
  MemoryFiles files;
  std::unique_ptr<ArtCatalogue> art = make_game_art();
  HeadlessMachine machine{*fonts, files, *art, *parse_datetime("2025-01-15 12:00:00")};
  ManualClock& clock = machine.clock;
  std::unique_ptr<rt::World> world;
  control* game = nullptr;

  Game() {
    world = std::make_unique<rt::World>(machine.backends());
    world->rng.pin_fresh_seed(7);
    game = &world->create<control>(0, 0, "instances");
  }
};

// A hatched monster away for `days`, with food on the floor and a few
// droppings: every rule of the catch-up has something to do.
void leave_for(Game& g, double days) {
  control& c = *g.game;
  const double now = g.clock.now();
  c.mon_stat_id = 8;
  c.mon_evo = 3;
  c.mon_state = mon_state_awake;
  c.mon_stat_hunger = 0.5 * c.mon_max_hunger;
  c.mon_stat_energy = 0.5 * c.mon_max_energy;
  c.mon_stat_health = 0.8 * c.mon_max_health;
  c.mon_stat_happiness = 0.5;
  c.dialog_screen = 0;
  c.boIsingame = 0;
  for (rt::List* l : {&c.food_id_list, &c.food_pos_list, &c.food_y_list, &c.food_date_list, &c.food_bites_list,
                      &c.poop_pos_list, &c.poop_id_list})
    l->clear();
  for (int i = 0; i < 5; ++i) {
    c.food_id_list.push_back(i);
    c.food_pos_list.push_back(0.2 * i);
    c.food_y_list.push_back(0);
    c.food_date_list.push_back(now - days * 0.5);
    c.food_bites_list.push_back(0);
  }
  c.poop_pos_list.push_back(0.3);
  c.poop_id_list.push_back(0);
  c.mon_date_last_active = now - days;
  c.last_daily_reward_date = now;
}

void BM_CatchUp(benchmark::State& state) {
  Game g;
  const double days = double(state.range(0));
  for (auto _ : state) {
    leave_for(g, days);
    benchmark::DoNotOptimize(time_skip(*g.game, *g.world));
  }
  state.SetLabel(std::to_string(state.range(0)) + " days away");
}
BENCHMARK(BM_CatchUp)->Arg(1)->Arg(30)->Arg(365);

void BM_GenerateDaily(benchmark::State& state) {
  Game g;
  for (auto _ : state) {
    generate_daily(*g.game, *g.world);
    benchmark::DoNotOptimize(g.game->battles_map.size());
  }
}
BENCHMARK(BM_GenerateDaily);

void BM_GenerateWorldMap(benchmark::State& state) {
  Game g;
  const double week = get_week_key(g.clock.now());
  rt::Map map;
  for (auto _ : state) {
    g.world->rng.seed(static_cast<std::int64_t>(week));
    generate_world_map(*g.game, *g.world, week, map);
    benchmark::DoNotOptimize(g.game->world_base_grid.get(3, 3));
  }
}
BENCHMARK(BM_GenerateWorldMap);

}  // namespace
