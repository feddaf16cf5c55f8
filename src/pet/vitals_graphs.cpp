#include "pet/vitals_graphs.h"

#include <cmath>

#include "state/game_state.h"

namespace vpet {

namespace {

// Whether one vital moved since its last sample; a move becomes the new last value.
bool moved(double current, double& last) {
  if (last == -1) last = current;
  if (std::fabs(current - last) > 0.01) {
    last = current;
    return true;
  }
  return false;
}

// A loaded save may hold longer graphs than the screen keeps; drop the oldest.
void keep_newest(rt::List& graph) {
  if (graph.size() > std::size_t(vitals_graph_length))
    graph.erase(graph.begin(), graph.end() - vitals_graph_length);
}

}  // namespace

double graph_auto_add_points(MonsterRecord& mon, MonsterDerivedFields& derived, HomeSceneFields& scene) {
  int count = 0;
  // Each vital is judged on its own, so all three are always tested.
  count += moved(mon.mon_stat_hunger, derived.mon_stat_hunger_last) ? 1 : 0;
  count += moved(mon.mon_stat_energy, derived.mon_stat_energy_last) ? 1 : 0;
  count += moved(mon.mon_stat_health, derived.mon_stat_health_last) ? 1 : 0;
  if (count > 0) {
    mon.hunger_graph_list.push_back(mon.mon_stat_hunger);
    mon.energy_graph_list.push_back(mon.mon_stat_energy);
    mon.health_graph_list.push_back(mon.mon_stat_health);
    keep_newest(mon.hunger_graph_list);
    keep_newest(mon.energy_graph_list);
    keep_newest(mon.health_graph_list);
    scene.redraw_section1_surf = 1;
  }
  return count;
}

double graph_auto_add_points(GameState& c) { return graph_auto_add_points(c, c, c); }

}  // namespace vpet
