#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vpet {

// How one value travels: its code, as the tables name it, and its bytes
// (little-endian, no tag, no filler).
enum class WireType : std::uint8_t {
  u8 = 1,        // 1 byte, 0..255
  s8 = 2,        // 1 byte, -128..127
  u16 = 3,       // 2 bytes, 0..65535
  s16 = 4,       // 2 bytes, -32768..32767
  u32 = 5,       // 4 bytes
  f32 = 8,       // 4 bytes, IEEE 754 single precision
  boolean = 10,  // 1 byte, 0 or 1
};
std::size_t wire_size(WireType t);

// The kinds of synchronised object, as a packet's `object_type` names them.
inline constexpr int object_type_control = 0;  // never synchronised
inline constexpr int object_type_battle_control = 1;
inline constexpr int object_type_p1 = 2;
inline constexpr int object_type_p2 = 3;
inline constexpr int object_type_pAI = 4;
inline constexpr int object_type_bullet_obj = 5;

// The commands a packet's first byte names.
inline constexpr int cmd_info_request = 2;
inline constexpr int cmd_disconnect = 4;
inline constexpr int cmd_fast_sync = 10;
inline constexpr int cmd_slow_sync = 11;
inline constexpr int cmd_setup = 12;
inline constexpr int cmd_destroy = 13;
inline constexpr int cmd_event = 14;

// The events a player sends to its peer's mirror.
inline constexpr int lan_event_give_food = 0;
inline constexpr int lan_event_play_card = 1;
inline constexpr int lan_event_swap_pos = 2;
inline constexpr int lan_event_clear_battle = 3;

// The first value of the discovery block and of a greeting answer.
inline constexpr int MAGIC_ID = 1234;
inline constexpr std::size_t game_info_size = 12;
// A packet's header: CMD u8, client_id u32, inst_id u32, object_type u8.
inline constexpr std::size_t packet_header_size = 10;

// One value of a table: the field it carries and its type. A name with an
// index ("lane_selection[1]") is that entry of an array field; the
// projectile's "prev_lane+1" travels one above the field.
struct WireValue {
  std::string_view field;
  WireType type;
};

struct WireEvent {
  std::string_view name;     // "lan_event_give_food"
  std::string_view trigger;  // the player's field that asks for it
  std::span<const WireValue> values;
};

// The tables of one kind of object, in wire order. An empty table is not
// sent (a battle master and a projectile have only their set-up).
struct WireLayout {
  std::string_view object;  // the builder's object: "p1", "battle_control", ...
  std::span<const WireValue> setup;
  std::span<const WireValue> fast;
  std::span<const WireValue> slow;
  std::span<const WireEvent> events;
};

// The layout of a kind (`p1` and `p2` share one); nullptr for any other number.
const WireLayout* wire_layout(int object_type);
// A kind that a packet can be about: 1..5.
bool is_synchronised_kind(int object_type);

// The bytes of a table's values.
std::size_t wire_bytes(std::span<const WireValue> values);

}  // namespace vpet
