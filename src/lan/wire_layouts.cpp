/*
 * Fixes which values of each kind of object travel, in what order and in which wire type. The same
 * tables size the records and type the packet bodies, so a value is known by its position alone.
 * Adding, removing or moving an entry therefore changes the protocol, and both devices must hold
 * the same tables. The lookup hands out pointers to constants that last as long as the program.
 */
#include "lan/wire_layouts.h"

namespace vpet {

namespace {

using T = WireType;

// --- the players (`p1`; the peer reads it with its `p2`'s tables)
constexpr WireValue player_setup[] = {
    {"mon_stat_id", T::u16},    {"mon_atk", T::f32},         {"mon_def", T::f32},
    {"mon_spd", T::f32},        {"mon_max_health", T::f32},  {"mon_max_energy", T::f32},
    {"mon_stat_health", T::f32}, {"mon_class1", T::u8},      {"mon_class2", T::u8},
};
// These go out every step, so the size counts: three singles and seven one-byte values make 19
// bytes, 29 with the packet header.
constexpr WireValue player_fast[] = {
    {"current_energy", T::f32},
    {"current_health", T::f32},
    {"mon_pos", T::f32},
    {"mon_direction", T::s8},
    {"mon_index_plus", T::u8},
    {"mon_animation_effect_index", T::u8},
    {"lane_selection[0]", T::boolean},
    {"lane_selection[1]", T::boolean},
    {"lane_selection[2]", T::boolean},
    {"swap_pos", T::boolean},
};
// Repeats all nine set-up values, so a later change of them still reaches the peers, and adds six
// values of its own. The body takes 40 bytes.
constexpr WireValue player_slow[] = {
    {"menu_state", T::u8},       {"mon_stat_id", T::u16},     {"mon_atk", T::f32},
    {"mon_def", T::f32},         {"mon_spd", T::f32},         {"mon_max_health", T::f32},
    {"mon_max_energy", T::f32},  {"mon_stat_health", T::f32}, {"mon_class1", T::u8},
    {"mon_class2", T::u8},       {"ready", T::boolean},       {"post_battle", T::u8},
    {"tc_total[0]", T::f32},     {"tc_total[1]", T::f32},     {"pause_state", T::u8},
};
// Both values are clamped to 0 to 255, so an amount of 300 would arrive as 255.
constexpr WireValue give_food_values[] = {{"give_food_id", T::u8}, {"give_food_amount", T::u8}};
constexpr WireValue play_card_values[] = {
    {"play_card_trigger_card_id", T::u16},
    {"play_card_trigger_lane", T::u8},
    {"play_card_trigger_level", T::u8},
    {"play_card_trigger_ele_prof", T::u8},
};
// The position in this list is the event id on the wire and the index of the event's values and
// trigger in the record: food 0, card 1, swap 2, clear 3. Pending events are also sent in this
// order. The last two carry no values, so their packet ends after the event id.
constexpr WireEvent player_events[] = {
    {"lan_event_give_food", "give_food_trigger", give_food_values},
    {"lan_event_play_card", "play_card_trigger", play_card_values},
    {"lan_event_swap_pos", "swap_pos_trigger", {}},
    {"lan_event_clear_battle", "clear_battle_inst_trigger", {}},
};

// --- the battle master: its set-up only. The reward card travels signed
// 16-bit, so that -1 and every card id arrive unchanged.
constexpr WireValue master_setup[] = {
    {"match_type", T::u8},    {"match_id", T::s8},       {"players[0]", T::u8},    {"players[1]", T::u8},
    {"reward_money", T::u16}, {"reward_xp", T::u16},     {"reward_food0", T::s8},  {"reward_food1", T::s8},
    {"reward_card0", T::s16}, {"reward_medal", T::s8},   {"field_wallpaper", T::s8},
};

// --- a projectile: its set-up only.
constexpr WireValue projectile_setup[] = {
    {"mov_direction", T::s8},     {"field_pos", T::u16},      {"side", T::boolean},
    {"lane", T::u8},              {"bullet_id", T::u16},      {"card_level", T::u8},
    {"ele_prof_factor", T::u8},   {"energy", T::f32},         {"player_master_pos", T::s8},
    {"LAN_random[0]", T::u8},     {"LAN_random[1]", T::u8},   {"LAN_random[2]", T::u8},
    {"LAN_random[3]", T::u8},     {"LAN_random[4]", T::u8},   {"prev_lane+1", T::u8},
    {"speed_adjustment", T::f32},
};

// --- the AI player: its stats travel as whole numbers.
constexpr WireValue ai_setup[] = {
    {"mon_stat_id", T::u16},    {"mon_atk", T::u16},    {"mon_def", T::u16}, {"mon_spd", T::u16},
    {"mon_max_health", T::u16}, {"mon_max_energy", T::u16}, {"mon_class1", T::u8}, {"mon_class2", T::u8},
    {"dif", T::f32},            {"AI_type", T::u8},
};
// Nine bytes a step. Unlike the player's slow table, the AI's does not repeat the stats, so those
// travel with the set-up alone.
constexpr WireValue ai_fast[] = {{"current_energy", T::f32}, {"current_health", T::f32}, {"mon_index_plus", T::u8}};
constexpr WireValue ai_slow[] = {{"ready", T::boolean}};

// With the fast and slow tables empty, the schedule gathers and sends nothing for this kind after
// its set-up.
constexpr WireLayout master_layout{"battle_control", master_setup, {}, {}, {}};
// The order of the members is name, set-up, fast, slow, events. The three value tables have the
// same type, so swapping two of them would still compile.
constexpr WireLayout player_layout{"p1", player_setup, player_fast, player_slow, player_events};
constexpr WireLayout ai_layout{"pAI", ai_setup, ai_fast, ai_slow, {}};
constexpr WireLayout projectile_layout{"bullet_obj", projectile_setup, {}, {}, {}};

}  // namespace

// Writer and reader both advance by this size, which keeps them aligned from value to value. A
// boolean takes a whole byte.
std::size_t wire_size(WireType t) {
  switch (t) {
    case WireType::u8:
    case WireType::s8:
    case WireType::boolean:
      return 1;
    case WireType::u16:
    case WireType::s16:
      return 2;
    case WireType::u32:
    case WireType::f32:
      return 4;
  }
  return 0;
}

const WireLayout* wire_layout(int object_type) {
  switch (object_type) {
    case object_type_battle_control:
      return &master_layout;
    case object_type_p1:
    case object_type_p2:
      // One layout for both kinds also lets a host relay its `p2` mirror to other peers in the
      // types the player itself used.
      return &player_layout;
    case object_type_pAI:
      return &ai_layout;
    case object_type_bullet_obj:
      return &projectile_layout;
    default:
      // This is how callers learn that a kind is not synchronised; they must test for it before
      // using the layout.
      return nullptr;
  }
}

bool is_synchronised_kind(int object_type) { return wire_layout(object_type) != nullptr; }

// Counts the values alone, without the packet header or the event id. The card event gives 2 + 1 +
// 1 + 1 = 5, and an empty table gives 0.
std::size_t wire_bytes(std::span<const WireValue> values) {
  std::size_t n = 0;
  for (const WireValue& v : values) n += wire_size(v.type);
  return n;
}

}  // namespace vpet
