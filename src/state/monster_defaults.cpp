#include "state/monster_defaults.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/calendar/calendar.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"
#include "state/menu_states.h"

namespace vpet {

namespace {

std::size_t count_of(double n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

void free_surface(rt::World& w, double& handle) {
  if (handle >= 0 && handle <= 2147483647.0) {
    int s = static_cast<int>(handle);
    if (w.gfx.surface_exists(s)) w.gfx.surface_free(s);
  }
  handle = -1;
}

// Instance ids are whole numbers above 0; anything else names no instance.
void remove_instance(rt::World& w, double id) {
  if (!(id >= 1 && id <= 9007199254740992.0) || id != std::floor(id)) return;
  if (rt::Object* o = w.find(static_cast<std::int64_t>(id))) o->remove();
}

}  // namespace

double make_mon_UID(double now, rt::Random& rng) {
  double hour_of_year = date_get_hour_of_year(now);
  double second = date_get_second(now);
  double part = rng.irandom(999);
  return hour_of_year * 100000 + second * 1000 + part;
}

void reset_enviroment(GameState& c, rt::World& w) {
  const double now = w.clock.now();
  MonsterRecord& rec = c;

  // 1. The saved fields. Assigning the whole group keeps every list object
  // where it is (only their contents are replaced); the eaten-food length is
  // a start-up setting, not part of the record's defaults.
  const double kept_saved_eaten_food = rec.saved_eaten_food;
  rec = MonsterRecord{};
  rec.saved_eaten_food = kept_saved_eaten_food;
  rec.mon_date_birth = now;
  rec.mon_date_hatch = now;
  rec.mon_date_last_active = now;
  rec.mon_date_last_active_utc_offset = w.clock.utc_offset();
  rec.last_daily_reward_date = now;

  // 2. A fresh seed, then the identifier.
  w.rng.seed_fresh();
  rec.mon_UID = make_mon_UID(now, w.rng);

  // 3. Statistics, one card entry per card, empty decks (the defaults above).
  const std::size_t cards = count_of(c.number_of_bullets);
  rec.card_pool.assign(cards, 0);
  rec.card_pool_xp.assign(cards, 0);
  rec.card_pool_new.assign(cards, 0);

  // 4. The lists.
  for (rt::List* l : {&rec.poop_pos_list, &rec.poop_id_list, &rec.food_id_list, &rec.food_pos_list,
                      &rec.food_date_list, &rec.food_bites_list, &rec.hunger_graph_list, &rec.energy_graph_list,
                      &rec.health_graph_list, &rec.eaten_food_list, &rec.food_y_list})
    l->clear();

  // The running training game is known only by its instance, which the
  // scene's defaults below forget.
  const double running_game = c.current_minigame;

  // 5. Derived, working and scene fields.
  static_cast<MonsterDerivedFields&>(c) = MonsterDerivedFields{};
  static_cast<PetSceneFields&>(c) = PetSceneFields{};
  static_cast<HomeSceneFields&>(c) = HomeSceneFields{};
  static_cast<ShellSceneFields&>(c) = ShellSceneFields{};
  c.boIsingame = 0;
  c.current_minigame = -1;
  if (!c.mon.empty()) c.mon_sprite = c.mon[0].sprite;  // the egg's art, frame 0
  c.screen_has_rotated = 0;

  // 6. A training game, battle or full-screen menu cannot go on without its monster.
  if (c.menu_state >= menu_fullscreen_first) c.menu_state = menu_title;

  // 7. Caches that showed the old monster.
  free_surface(w, c.section1_surf);
  free_surface(w, c.card_detail_surf);
  c.redraw_section1_surf = 1;

  // 8. The running training game.
  remove_instance(w, running_game);

  // 9. Every card face.
  for (double& s : c.card_surface)
    if (s >= 0) free_surface(w, s);
}

}  // namespace vpet
