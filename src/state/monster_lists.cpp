/*
 * Saves and restores the monster's lists: droppings, floor foods, vital graphs and foods eaten.
 * Writing names the lists and leaves the rest to the writer, while reading checks each entry,
 * since the file may hold anything. Droppings and floor foods are spread over parallel lists in
 * which index k is one thing, so a bad detail is replaced by a default and never removed on its
 * own. Graph samples and eaten foods stand alone and are simply dropped when bad. Each kind of
 * repair is counted and logged once.
 */
#include "state/monster_lists.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "platform/log.h"
#include "state/game_state.h"
#include "state/save_checks.h"
#include "state/save_limits.h"

namespace vpet {

namespace {

constexpr double poop_kind_dropping = 0;
constexpr double poop_kind_max = 1;  // 1: a spoiled food

bool is_food(const GameState& c, double id) { return find_food(c, id) != nullptr; }

// A count of 0 logs nothing, so a sound list leaves no trace in the log.
void report(const SaveReader& r, std::size_t count, const std::string& what) {
  if (count == 0) return;
  log_line("save: " + r.source() + " [lists] " + std::to_string(count) + " " + what);
}

// A list longer than the game makes keeps its first entries (the floor) or
// its last ones (the graphs and the foods eaten, oldest first).
enum class Keep { first, last };
// With a limit of 3, the list 1 2 3 4 5 becomes 1 2 3 for Keep::first and 3 4 5 for Keep::last.
// The newest entries stand at the end, so the graphs and the foods eaten lose their oldest ones.
rt::List cut(const SaveReader& r, rt::List list, const char* name, std::size_t limit, Keep keep) {
  if (list.size() <= limit) return list;
  log_line("save: " + r.source() + " [lists] " + name + " holds " + std::to_string(list.size()) +
           " entries, more than the game keeps; the " + (keep == Keep::first ? "first " : "last ") +
           std::to_string(limit) + " are kept");
  if (keep == Keep::first) {
    list.resize(limit);
  } else {
    list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(limit));
  }
  return list;
}

// Both ends count as floor. A NaN fails the comparison and is treated as off the floor.
bool on_floor(double pos) { return pos >= 0 && pos <= 1; }

}  // namespace

void write_monster_lists(SaveWriter& w) {
  // The reader looks the lists up by these names, so a name changed here must change there too.
  // food_y_list is not saved; reading fills it anew.
  for (const char* name :
       {"poop_pos_list", "food_id_list", "food_pos_list", "poop_id_list", "food_date_list", "food_bites_list",
        "hunger_graph_list", "energy_graph_list", "health_graph_list", "eaten_food_list"})
    w.list(lists_section, name);
}

void read_monster_lists(SaveReader& r, GameState& c, double now) {
  rt::List poop_pos = cut(r, r.list_entries(lists_section, "poop_pos_list"), "poop_pos_list",
                          save_limits::droppings, Keep::first);
  const rt::List food_id = r.list_entries(lists_section, "food_id_list");
  const rt::List food_pos = r.list_entries(lists_section, "food_pos_list");
  const rt::List poop_id = r.list_entries(lists_section, "poop_id_list");
  const rt::List food_date = r.list_entries(lists_section, "food_date_list");
  const rt::List food_bites = r.list_entries(lists_section, "food_bites_list");

  std::size_t off_floor = 0;
  for (double& pos : poop_pos) {
    if (on_floor(pos)) continue;
    // The dropping is moved, not removed, because removing it would shift the later positions
    // against their kinds in poop_id_list.
    pos = 0.5;
    ++off_floor;
  }
  report(r, off_floor, "droppings lie outside the floor (0..1) in poop_pos_list; they lie in the middle");
  c.poop_pos_list.assign(poop_pos.begin(), poop_pos.end());
  c.poop_id_list.clear();
  std::size_t kinds_missing = 0, kinds_bad = 0;
  for (std::size_t k = 0; k < poop_pos.size(); ++k) {
    double kind = poop_kind_dropping;
    // The length test must come first, as the kinds may be fewer than the positions. Kinds beyond
    // the last position are never looked at.
    if (k >= poop_id.size()) {
      ++kinds_missing;
    } else if (poop_id[k] != std::floor(poop_id[k]) || poop_id[k] > poop_kind_max) {
      ++kinds_bad;
    } else {
      kind = poop_id[k];
    }
    c.poop_id_list.push_back(kind);
  }
  report(r, kinds_missing, "droppings have no kind in poop_id_list; they are plain droppings");
  report(r, kinds_bad, "droppings have a kind that is neither 0 nor 1 in poop_id_list; they are plain droppings");

  c.food_id_list.clear();
  c.food_pos_list.clear();
  c.food_date_list.clear();
  c.food_bites_list.clear();
  c.food_y_list.clear();
  const SaveCheck date = a_date();
  std::size_t dropped = 0, no_pos = 0, no_date = 0, no_bites = 0, kept_foods = 0;
  for (std::size_t k = 0; k < food_id.size(); ++k) {
    // k counts the entries of the file, not the foods kept, so skipping an unknown food skips its
    // details too. If entry 1 of three is unknown, entry 2 still reads its own position at index 2
    // but is stored at index 1.
    if (!is_food(c, food_id[k])) {
      ++dropped;
      continue;
    }
    // The count is compared before it is raised, so the limit is reached only by one valid food
    // too many; unknown ids take up no room.
    if (kept_foods++ == save_limits::floor_foods) {
      log_line("save: " + r.source() + " [lists] food_id_list holds more than the " +
               std::to_string(save_limits::floor_foods) + " pieces the floor takes; the first " +
               std::to_string(save_limits::floor_foods) + " are kept");
      break;
    }
    c.food_id_list.push_back(food_id[k]);
    // From here to the end of the loop body each of the five food lists gains exactly one entry,
    // which keeps them the same length.
    c.food_y_list.push_back(0);
    if (k < food_pos.size() && on_floor(food_pos[k])) {
      c.food_pos_list.push_back(food_pos[k]);
    } else {
      ++no_pos;
      c.food_pos_list.push_back(0.5);
    }
    if (k < food_date.size() && date.accepts(food_date[k])) {
      c.food_date_list.push_back(food_date[k]);
    } else {
      ++no_date;
      c.food_date_list.push_back(now);
    }
    if (k < food_bites.size() && food_bites[k] == std::floor(food_bites[k]) &&
        food_bites[k] <= save_limits::food_bites) {
      c.food_bites_list.push_back(food_bites[k]);
    } else {
      ++no_bites;
      c.food_bites_list.push_back(0);
    }
  }
  report(r, dropped, "entries of food_id_list name no food; they are dropped with their positions, dates and bites");
  report(r, no_pos, "floor foods have no position on the floor (0..1) in food_pos_list; they lie in the middle");
  report(r, no_date, "floor foods have no valid date in food_date_list; they are dated now");
  report(r, no_bites, "floor foods have no count of bites (0..3) in food_bites_list; they are whole");

  for (auto [name, list] :
       {std::pair{"hunger_graph_list", &c.hunger_graph_list}, std::pair{"energy_graph_list", &c.energy_graph_list},
        std::pair{"health_graph_list", &c.health_graph_list}}) {
    // The cut comes before the check of the values, so a sample dropped below is not made up for
    // by an older one.
    const rt::List read = cut(r, r.list_entries(lists_section, name), name, save_limits::graph_samples, Keep::last);
    list->clear();
    std::size_t beyond = 0;
    for (double v : read) {
      if (v <= save_limits::stat) {
        list->push_back(v);
      } else {
        ++beyond;
      }
    }
    report(r, beyond, std::string("samples of ") + name + " are larger than any vital; they are dropped");
  }

  c.eaten_food_list.clear();
  std::size_t not_foods = 0;
  // As with the graphs, the newest entries are chosen first and unknown foods removed afterwards,
  // so fewer than the limit may remain.
  for (double id : cut(r, r.list_entries(lists_section, "eaten_food_list"), "eaten_food_list",
                       save_limits::eaten_foods, Keep::last)) {
    if (is_food(c, id)) {
      c.eaten_food_list.push_back(id);
    } else {
      ++not_foods;
    }
  }
  report(r, not_foods, "entries of eaten_food_list name no food; they are dropped");
}

}  // namespace vpet
