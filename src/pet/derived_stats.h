#pragma once
#include <array>

#include "platform/runtime/fwd.h"
#include "state/fields_monster.h"
#include "state/fields_pet.h"

namespace vpet {

struct GameState;

// Recomputes every derived value of the active monster from its stored
// record: stage, attack, defence and speed, the vitals' maxima and rates,
// element classes and type, evolution progress, nature, level, the clamps of
// the vitals and element points, the favourite food (while none is chosen),
// the medal effects and the rank. Runs every step, after a load and after an
// evolution; reads the clock through the evolution progress.
void recalculate_mon_variables(GameState& c, rt::World& w);

// nature_aggressive, nature_defensive or nature_hasty when that stat leads
// both others by more than 20; nature_balanced otherwise.
double calculate_mon_nature(double atk, double def, double spd);

// From six element points in the order of `mon_ele`:
// {monster type 0..60, primary class 0..6, secondary class 0..6}.
// {0, 0, 0} when every axis is balanced within 25 or two axes tie at the top.
std::array<double, 3> get_element_type(const std::array<double, mon_ele_count>& points);

// 4 x stage x difficulty: the energy a battle costs.
double get_battle_energy_requirment(const MonsterDerivedFields& mon, double difficulty);

// The medal ladder: the seven effects earned by the medal counts, each in 0..100.
std::array<double, medal_effect_count> get_medal_effects(const std::array<double, medal_count>& medals);

// floor(0.2 x sqrt(xp) + 0.001 x xp), 0 for no experience.
double get_mon_level(double xp);

// m0 + 2 m1 + 3 m2 + 15 m3 + 10 (generation - 1) + 5 level.
double get_mon_rank(const std::array<double, medal_count>& medals, double generation, double level);

}  // namespace vpet
