// A frame of a card battle with 100 projectiles in flight: every projectile
// visits every other one at each step (the pair scan), so the cost grows
// with the square of their number. 50 AI projectiles share lane 0 and 50 of
// the player's lanes 1 and 2, all at the lowest speed, so that they fly
// without meeting; they are put back at their start every 1000 frames,
// before any reaches an end.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "art/catalogue.h"
#include "battle/ai_player.h"
#include "battle/battle_control.h"
#include "battle/battle_creation.h"
#include "battle/battle_values.h"
#include "battle/local_player.h"
#include "battle/projectile.h"
#include "platform/calendar/calendar.h"
#include "platform/files.h"
#include "platform/headless/headless_machine.h"
#include "platform/runtime/world.h"
#include "platform/sdl/fonts.h"
#include "shell/control.h"

namespace {

using namespace vpet;

struct Battle {
  Battle() {
    world->rng.pin_fresh_seed(7);
    game = &world->create<control>(0, 0, "instances");
    master = &create_AI_battle(*game, *world, 0, 1, false, match_free_battle, true);
    own = world->find<p1>(instance_ref(master->player_ids[0][0]));
    ai = world->find<pAI>(instance_ref(master->player_ids[1][0]));
    ai->ready = 1;
    ai->mon_atk = ai->mon_def = ai->mon_spd = 100;
    ai->mon_max_health = ai->current_health = 1e9;
    own->mon_max_health = own->current_health = 1e9;
    for (int k = 0; k < 50; ++k) {
      shots.push_back(create_bullet_ext(*game, *world, *ai, 0, 0, 0, 2));
      shots.push_back(create_bullet_ext(*game, *world, *own, 0, 1 + k % 2, 0, 2));
    }
    for (bullet_obj* b : shots) b->speed_adjustment = -100;  // the lowest speed, 0.3
    restart();
  }
  // Every projectile back at a start spread along its half of the field.
  void restart() {
    for (std::size_t i = 0; i < shots.size(); ++i) {
      bullet_obj& b = *shots[i];
      const double spread = double(i / 2) * 6;
      b.field_pos = b.side == 0 ? 700 - spread : spread;
      b.next_pos = b.field_pos + 0.3 * b.mov_direction;
    }
  }

  std::unique_ptr<TtfFonts> fonts = make_ttf_fonts();
  MemoryFiles files;
  std::unique_ptr<ArtCatalogue> art = make_game_art();
  HeadlessMachine machine{*fonts, files, *art, date_create_datetime(2025, 1, 15, 12, 0, 0)};
  std::unique_ptr<rt::World> world = std::make_unique<rt::World>(machine.backends());
  control* game = nullptr;
  battle_control* master = nullptr;
  p1* own = nullptr;
  pAI* ai = nullptr;
  std::vector<bullet_obj*> shots;
};

void BM_BattleFrameWith100Projectiles(benchmark::State& state) {
  Battle b;
  b.world->run_frame();  // their first step: strengths, lanes, the creation event
  int frames = 0;
  for (auto _ : state) {
    b.world->run_frame();
    if (++frames == 1000) {
      state.PauseTiming();
      b.restart();
      frames = 0;
      state.ResumeTiming();
    }
  }
  if (b.world->count<bullet_obj>() != 100) state.SkipWithError("a projectile was lost");
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_BattleFrameWith100Projectiles)->Unit(benchmark::kMicrosecond);

}  // namespace
