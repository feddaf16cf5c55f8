/*
 * Pins down the bytes that LAN play puts on the wire, as hex text compared with what the code
 * builds. A case fills the synchronisation tables of one instance inside a GameState, and
 * build_packet then looks them up there by instance id, lays the values out by the kind's wire
 * layout and puts a ten-byte header in front. The layout tests check the size of each table, and
 * the value tests check how one double becomes a wire type and how it is read back. The tables
 * have to be registered and filled before the packet is built, since build_packet is given only
 * the state and the ids.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "hex.h"
#include "lan/connections.h"
#include "lan/packets.h"
#include "lan/sync_registry.h"
#include "lan/wire.h"
#include "lan/wire_layouts.h"
#include "state/game_state.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

using lantest::bytes;
using lantest::hex;

// The first two values are constants of the block; then come the profile version, the number of
// players, the maximum and the species, each two bytes with the low one first. The test sets only
// the players and the species here, so the 06 00 and 02 00 also pin the start values of GameState.
TEST(GameInfo, IsSixLittleEndianValuesFromTheMagicToTheSpecies) {
  auto gs = std::make_unique<GameState>();
  gs->number_of_players = 1;
  gs->mon_stat_id = 5;
  EXPECT_EQ(hex(game_info_block(*gs)), "D2 04 65 09 06 00 01 00 02 00 05 00");

  // Written at the start of the broadcast buffer, which keeps its size and the rest.
  std::vector<std::uint8_t> buf(32, 0xEE);
  // Four different values, so that two swapped fields would show: 7, 2, 3 and 76 come out as 07
  // 00, 02 00, 03 00 and 4C 00.
  gs->number_of_players = 2;
  gs->max_players = 3;
  gs->game_networking_profile_version = 7;
  gs->mon_stat_id = 76;
  // The result is the number of bytes written, not the size of the buffer: 12 of 32 here, with the
  // EE filling untouched from byte 12 on.
  EXPECT_EQ(get_game_info(*gs, buf), 12u);
  EXPECT_EQ(hex(std::string(buf.begin(), buf.begin() + 14)), "D2 04 65 09 07 00 02 00 03 00 4C 00 EE EE");
  EXPECT_EQ(buf.size(), 32u);
  // A buffer shorter than the block is grown to hold it, so an empty one ends at exactly 12 bytes.
  std::vector<std::uint8_t> small;
  EXPECT_EQ(get_game_info(*gs, small), 12u);
  EXPECT_EQ(small.size(), 12u);
}

// --- every packet, byte by byte, from values away from the start values
struct PacketCase {
  // Ends in the length of the whole packet, header included, for most cases; it is also the source
  // of the test's name.
  std::string name;
  int kind;
  int cmd;
  // Read only for cmd_event, where it picks the table to fill and is sent as the first byte after
  // the header; the other commands leave it at 0.
  int event_id;
  // In the order of the layout's fields. The values carry no types of their own; the layout
  // decides how many bytes each one takes.
  std::vector<double> values;
  std::string expected;
};

// GoogleTest accepts only letters, digits and underscores in a parameter name, and the names here
// contain spaces, so they go through case_name first.
std::string packet_name(const ::testing::TestParamInfo<PacketCase>& info) {
  return test::case_name(info.param.name);
}

class Packets : public ::testing::TestWithParam<PacketCase> {};

// Fills just the one table the command reads, then compares the whole packet. The header is the
// command byte, the third argument of build_packet as four bytes, the instance id as four bytes
// and the kind: a setup of a player gives 0C, 07 00 00 00, 34 12 00 00, 02.
TEST_P(Packets, AreTheHeaderAndTheTableInItsTypes) {
  const PacketCase& p = GetParam();
  auto gs = std::make_unique<GameState>();
  // The reference leads into the state itself, which is how build_packet finds the values assigned
  // through it below. The id 0x1234 has two different bytes, so its order on the wire is visible
  // as 34 12 00 00.
  SyncTables& t = sync_tables_for(*gs, 0x1234, p.kind, 0);
  switch (p.cmd) {
    case cmd_setup:
      t.setup_sync_data = p.values;
      break;
    case cmd_fast_sync:
      t.fast_sync_data = p.values;
      break;
    case cmd_slow_sync:
      t.slow_sync_data = p.values;
      break;
    // Events keep one table per event id, so the id is an index here and has to be one that the
    // kind has.
    default:
      t.event_sync_data[std::size_t(p.event_id)] = p.values;
      break;
  }
  const std::string packet = build_packet(*gs, 0x1234, 7, p.cmd, p.event_id);
  EXPECT_EQ(hex(packet), p.expected);
  EXPECT_EQ(packet.size(), bytes(p.expected).size());
}

// The numbers in the names are the ten header bytes plus the body: the player setup is 10 + 28 =
// 38. An event has its id in between, so play card is 10 + 1 + 5 = 16 and an event without values
// is 11. In the player setup 76 travels as 4C 00 and 123.5 as the float 00 00 F7 42. The two
// master setups differ only in the card: 150 is 96 00 and -1 is FF FF, both in the same two bytes,
// so the length doesn't depend on there being a card.
INSTANTIATE_TEST_SUITE_P(
    EveryTable, Packets,
    ::testing::Values(
        PacketCase{"player setup 38", object_type_p1, cmd_setup, 0,
                   {76, 123.5, 98.25, 77.75, 412, 19.5, 333.25, 5, 6},
                   "0C 07 00 00 00 34 12 00 00 02 4C 00 00 00 F7 42 00 80 C4 42 00 80 9B 42 00 00 CE 43 00 00 9C 41 "
                   "00 A0 A6 43 05 06"},
        PacketCase{"player fast 29", object_type_p1, cmd_fast_sync, 0,
                   {12.5, 250.75, 0.625, -1, 3, 6, 1, 0, 1, 1},
                   "0A 07 00 00 00 34 12 00 00 02 00 00 48 41 00 C0 7A 43 00 00 20 3F FF 03 06 01 00 01 01"},
        PacketCase{"player slow 50", object_type_p1, cmd_slow_sync, 0,
                   {34, 12, 10.5, 20.25, 30.125, 150, 22, 99.5, 2, 4, 1, 1, 123.5, 45.25, 1},
                   "0B 07 00 00 00 34 12 00 00 02 22 0C 00 00 00 28 41 00 00 A2 41 00 00 F1 41 00 00 16 43 00 00 B0 "
                   "41 00 00 C7 42 02 04 01 01 00 00 F7 42 00 00 35 42 01"},
        PacketCase{"master setup 24 with card 150", object_type_battle_control, cmd_setup, 0,
                   {6, -1, 2, 1, 1500, 320, 12, -1, 150, 3, 17},
                   "0C 07 00 00 00 34 12 00 00 01 06 FF 02 01 DC 05 40 01 0C FF 96 00 03 11"},
        PacketCase{"master setup 24 with no card", object_type_battle_control, cmd_setup, 0,
                   {6, -1, 2, 1, 1500, 320, 12, -1, -1, 3, 17},
                   "0C 07 00 00 00 34 12 00 00 01 06 FF 02 01 DC 05 40 01 0C FF FF FF 03 11"},
        PacketCase{"projectile setup 34", object_type_bullet_obj, cmd_setup, 0,
                   {-1, 812, 1, 2, 196, 5, 4, 0.75, 1, 1, 2, 250, 128, 0, 3, 1.5},
                   "0C 07 00 00 00 34 12 00 00 05 FF 2C 03 01 02 C4 00 05 04 00 00 40 3F 01 01 02 FA 80 00 03 00 00 "
                   "C0 3F"},
        PacketCase{"AI setup 29", object_type_pAI, cmd_setup, 0,
                   {40, 210, 180, 95, 560, 24, 5, 0, 1.25, 3},
                   "0C 07 00 00 00 34 12 00 00 04 28 00 D2 00 B4 00 5F 00 30 02 18 00 05 00 00 00 A0 3F 03"},
        PacketCase{"AI fast 19", object_type_pAI, cmd_fast_sync, 0, {7.5, 480.25, 2},
                   "0A 07 00 00 00 34 12 00 00 04 00 00 F0 40 00 20 F0 43 02"},
        PacketCase{"AI slow 11", object_type_pAI, cmd_slow_sync, 0, {1}, "0B 07 00 00 00 34 12 00 00 04 01"},
        PacketCase{"give food 13", object_type_p1, cmd_event, lan_event_give_food, {34, 10},
                   "0E 07 00 00 00 34 12 00 00 02 00 22 0A"},
        PacketCase{"play card 16", object_type_p1, cmd_event, lan_event_play_card, {196, 2, 5, 4},
                   "0E 07 00 00 00 34 12 00 00 02 01 C4 00 02 05 04"},
        PacketCase{"swap position 11", object_type_p1, cmd_event, lan_event_swap_pos, {},
                   "0E 07 00 00 00 34 12 00 00 02 02"},
        PacketCase{"clear battle 11", object_type_p1, cmd_event, lan_event_clear_battle, {},
                   "0E 07 00 00 00 34 12 00 00 02 03"}),
    packet_name);

// These commands send ten bytes and no table. The last byte is still the kind, here 03 for the
// second player, so the instance has to be known for it to be filled in.
TEST(Packets, WithoutABodyAreTheHeaderAlone) {
  auto gs = std::make_unique<GameState>();
  sync_tables_for(*gs, 9, object_type_p2, 0);
  EXPECT_EQ(hex(build_packet(*gs, 9, 3, cmd_info_request, 0)), "02 03 00 00 00 09 00 00 00 03");
  EXPECT_EQ(hex(build_packet(*gs, 9, 3, cmd_disconnect, 0)), "04 03 00 00 00 09 00 00 00 03");
  // A destroyed instance has no record: the kind listed beside it goes out.
  register_sent_instance(*gs, 40, object_type_bullet_obj);
  // Instance 40 has no tables, only the registration above, and its kind 5 comes from there.
  EXPECT_EQ(hex(build_packet(*gs, 40, 3, cmd_destroy, 0)), "0D 03 00 00 00 28 00 00 00 05");
  // Instance 41 is in neither place. The packet is built all the same, with 0 as the kind, and is
  // not refused as a setup without tables is.
  EXPECT_EQ(hex(build_packet(*gs, 41, 3, cmd_destroy, 0)), "0D 03 00 00 00 29 00 00 00 00");
}

// A missing table gives an empty string and one error line, so a caller can tell that there is
// nothing to send. The two ways to get there are an instance that was never registered, and an
// event id asked of a kind without events.
TEST(Packets, NeedATableToCarry) {
  auto gs = std::make_unique<GameState>();
  sync_tables_for(*gs, 9, object_type_bullet_obj, 0);
  LogCapture log;
  EXPECT_EQ(build_packet(*gs, 8, 3, cmd_setup, 0), "");
  EXPECT_EQ(build_packet(*gs, 9, 3, cmd_event, 0), "");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "Error: instance 8 has no synchronisation tables, in send data.",
                             "Error: event 0 is no event of object_type 5, in send data.",
                         }));
}

TEST(WireLayouts, GiveEachKindItsTablesAndNoneToOtherNumbers) {
  // The kinds run from 1 to 5, so 0 and 6 are the nearest numbers outside; 255 is what -1 would be
  // as a single byte.
  for (int kind : {0, 6, -1, 255}) EXPECT_EQ(wire_layout(kind), nullptr) << kind;
  // Compares pointers: both players share one layout object, so a change to the fields of one is a
  // change to both.
  EXPECT_EQ(wire_layout(object_type_p1), wire_layout(object_type_p2));
  // Header included, as they travel.
  const auto sizes = [](int kind) {
    // Dereferences without a check, so this helper may be called only with kinds that have a
    // layout.
    const WireLayout& l = *wire_layout(kind);
    return std::vector<std::size_t>{wire_bytes(l.setup), wire_bytes(l.fast), wire_bytes(l.slow)};
  };
  // Body bytes of each table: 28, 19 and 40 become the packets of 38, 29 and 50 bytes above once
  // the ten header bytes are added. A size of 0 means that the kind has no such table.
  EXPECT_EQ(sizes(object_type_p1), (std::vector<std::size_t>{28, 19, 40}));
  EXPECT_EQ(sizes(object_type_battle_control), (std::vector<std::size_t>{14, 0, 0}));
  EXPECT_EQ(sizes(object_type_bullet_obj), (std::vector<std::size_t>{24, 0, 0}));
  EXPECT_EQ(sizes(object_type_pAI), (std::vector<std::size_t>{19, 9, 1}));
  const WireLayout& player = *wire_layout(object_type_p1);
  // Has to stop the test on failure, because the next line indexes into the list.
  ASSERT_EQ(player.events.size(), 4u);
  // The event id is the position in this list, so reordering the entries would change what the ids
  // on the wire mean.
  EXPECT_EQ(player.events[lan_event_play_card].trigger, "play_card_trigger");
  EXPECT_EQ(wire_layout(object_type_battle_control)->setup[8].field, "reward_card0");
  // Signed, because -1 stands for no card, and two bytes wide, because a card such as 150 doesn't
  // fit into a signed byte.
  EXPECT_EQ(wire_layout(object_type_battle_control)->setup[8].type, WireType::s16);
}

// --- a game value into a wire type: clamped into its range, then rounded
struct ValueCase {
  std::string name;
  WireType type;
  double value;
  std::string expected;
};

std::string value_name(const ::testing::TestParamInfo<ValueCase>& info) { return test::case_name(info.param.name); }

class WireValues : public ::testing::TestWithParam<ValueCase> {};

// Writes a single value with no header, so the expected text is just the bytes of that type.
TEST_P(WireValues, TravelClampedThenRounded) {
  WireWriter out;
  out.put(GetParam().type, GetParam().value);
  EXPECT_EQ(hex(out.bytes()), GetParam().expected);
}

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Clamping comes before rounding, so 256 as u8 becomes FF instead of wrapping to 00. Halves round
// away from zero: 2.5 gives 03, -2.5 as s8 gives -3, which is FD, and 1500.5 as u16 gives 1501,
// which is DD 05. NaN is sent as 0. A boolean is clamped into 0 to 1 and rounded like the rest, so
// 2 is 01 while 0.4 and -1 are 00. Floats are not clamped to the largest finite value: 1e300 turns
// into infinity.
INSTANTIATE_TEST_SUITE_P(
    EachBound, WireValues,
    ::testing::Values(ValueCase{"u8 255", WireType::u8, 255, "FF"}, ValueCase{"u8 255.4", WireType::u8, 255.4, "FF"},
                      ValueCase{"u8 256", WireType::u8, 256, "FF"}, ValueCase{"u8 0", WireType::u8, 0, "00"},
                      ValueCase{"u8 minus 0.5", WireType::u8, -0.5, "00"},
                      ValueCase{"u8 minus 1", WireType::u8, -1, "00"}, ValueCase{"u8 2.5", WireType::u8, 2.5, "03"},
                      ValueCase{"u8 2.49", WireType::u8, 2.49, "02"}, ValueCase{"u8 NaN", WireType::u8, nan_value, "00"},
                      ValueCase{"u8 infinity", WireType::u8, inf, "FF"},
                      ValueCase{"s8 127", WireType::s8, 127, "7F"}, ValueCase{"s8 128", WireType::s8, 128, "7F"},
                      ValueCase{"s8 minus 128", WireType::s8, -128, "80"},
                      ValueCase{"s8 minus 129", WireType::s8, -129, "80"},
                      ValueCase{"s8 minus 2.5", WireType::s8, -2.5, "FD"},
                      ValueCase{"u16 65535", WireType::u16, 65535, "FF FF"},
                      ValueCase{"u16 65536", WireType::u16, 65536, "FF FF"},
                      ValueCase{"u16 minus 1", WireType::u16, -1, "00 00"},
                      ValueCase{"u16 1500.5", WireType::u16, 1500.5, "DD 05"},
                      ValueCase{"s16 32767", WireType::s16, 32767, "FF 7F"},
                      ValueCase{"s16 32768", WireType::s16, 32768, "FF 7F"},
                      ValueCase{"s16 minus 32768", WireType::s16, -32768, "00 80"},
                      ValueCase{"s16 minus 32769", WireType::s16, -32769, "00 80"},
                      ValueCase{"s16 minus 1", WireType::s16, -1, "FF FF"},
                      ValueCase{"u32 4294967295", WireType::u32, 4294967295.0, "FF FF FF FF"},
                      ValueCase{"u32 4294967296", WireType::u32, 4294967296.0, "FF FF FF FF"},
                      ValueCase{"u32 minus 1", WireType::u32, -1, "00 00 00 00"},
                      ValueCase{"bool 1", WireType::boolean, 1, "01"}, ValueCase{"bool 2", WireType::boolean, 2, "01"},
                      ValueCase{"bool 0.4", WireType::boolean, 0.4, "00"},
                      ValueCase{"bool minus 1", WireType::boolean, -1, "00"},
                      ValueCase{"f32 0.1", WireType::f32, 0.1, "CD CC CC 3D"},
                      ValueCase{"f32 1e300", WireType::f32, 1e300, "00 00 80 7F"},
                      ValueCase{"f32 minus 1e300", WireType::f32, -1e300, "00 00 80 FF"},
                      ValueCase{"f32 minus infinity", WireType::f32, -inf, "00 00 80 FF"}),
    value_name);

// Reads FF, 80, FF FF, FF FF, CD CC CC 3D and 01 in turn, so the same FF FF gives -1 as s16 and
// 65535 as u16. The type asked for decides the width and the sign; nothing in the bytes tells
// them.
TEST(WireReader, ReadsEachTypeBackAndStopsWhereTheBytesEnd) {
  const std::string in = bytes("FF 80 FF FF FF FF CD CC CC 3D 01 02");
  WireReader r(in);
  double v = 0;
  ASSERT_TRUE(r.get(WireType::u8, v));
  EXPECT_EQ(v, 255);
  ASSERT_TRUE(r.get(WireType::s8, v));
  EXPECT_EQ(v, -128);
  ASSERT_TRUE(r.get(WireType::s16, v));
  EXPECT_EQ(v, -1);
  ASSERT_TRUE(r.get(WireType::u16, v));
  EXPECT_EQ(v, 65535);
  ASSERT_TRUE(r.get(WireType::f32, v));
  // The wire holds a 32-bit float, so the value read is the float nearest to 0.1 widened to
  // double, which is not equal to the double 0.1.
  EXPECT_EQ(v, double(0.1f));
  ASSERT_TRUE(r.get(WireType::boolean, v));
  EXPECT_EQ(v, 1);
  // A marker to show that a read that fails leaves the output alone. It must not consume the last
  // byte either, which is why the u8 read after it still gets 2.
  v = 42;
  EXPECT_FALSE(r.get(WireType::u16, v));  // one byte left
  EXPECT_EQ(v, 42);
  EXPECT_EQ(r.left(), 1u);
  ASSERT_TRUE(r.get(WireType::u8, v));
  EXPECT_EQ(v, 2);
  EXPECT_FALSE(r.get(WireType::u8, v));
}

}  // namespace
}  // namespace vpet
