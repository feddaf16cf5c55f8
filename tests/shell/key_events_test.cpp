// The developer's keys, held and pressed, on both builds and both kinds of
// device; the answers of the text-input dialogs; the games service's
// sign-in answer; the network event.
#include "shell/key_events.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/event.h"
#include "platform/runtime/world.h"
#include "shell/control.h"
#include "shell/layout.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "state/item_grants.h"
#include "state/menu_states.h"
#include "support/log_capture.h"
#include "support/started_game.h"

namespace vpet {
namespace {

// What the keys may change, compared whole.
struct KeyState {
  std::array<double, 6> mon_ele{};
  double hunger = 0, spd = 0, mon_state = 0, theme = 0, world_map_step = 0;
  double batsim_complete = 0, batsim_stage = 0, batsim_step = 0;
  double species = 0, money = 0;
  std::array<double, 3> training{};
  // Cards is the sum over the card pool and received the count of received items, so a drawn card
  // shows as one more in each, whichever card it was.
  double orientation = 0, menu = 0, cards = 0, received = 0, world_surface = 0;
  std::string world_map;  // the map's stage points in `battles_map`

  // The comparison takes in each field, so a key that also changes something unexpected fails its
  // row. A new field must be filled in state_of as well; otherwise it keeps its default on both
  // sides and compares equal.
  bool operator==(const KeyState&) const = default;
};

// Joins the map's entries into one text that KeyState can compare. Only keys beginning with the
// prefix count, and a value that is not a number leaves its key with nothing after the equals
// sign, so its presence still shows.
std::string world_map_text(const GameState& c) {
  std::string out;
  for (const auto& [key, value] : c.battles_map)
    if (key.rfind("world_map_", 0) == 0)
      out += key + "=" + (value.is_number() ? std::to_string(value.num()) : "") + ";";
  return out;
}

KeyState state_of(const GameState& c) {
  KeyState s;
  s.mon_ele = c.mon_ele;
  s.hunger = c.mon_stat_hunger, s.spd = c.mon_stat_spd, s.mon_state = c.mon_state, s.theme = c.UI_theme;
  s.world_map_step = c.world_map_step;
  s.batsim_complete = c.batsim_complete, s.batsim_stage = c.batsim_stage, s.batsim_step = c.batsim_step;
  s.species = c.mon_stat_id, s.money = c.money, s.training = c.mon_training_stage;
  s.orientation = c.orientation, s.menu = c.menu_state;
  // The start value 0.0 makes the sum a double; an integer 0 would cut off fractions at each
  // addition.
  s.cards = std::accumulate(c.card_pool.begin(), c.card_pool.end(), 0.0);
  s.received = received_item_count(c);
  s.world_surface = c.world_surface[0];
  s.world_map = world_map_text(c);
  return s;
}

// One row is a set of keys met in one state. A null before means the common setup is enough, but
// want is called without a check wherever the key acts, so each row must supply it. It edits the
// expected state and also receives the game after the key, for results that cannot be written down
// beforehand.
struct KeyCase {
  const char* name;
  // Held and pressed are separate inputs, and a key can mean different things in them: 1 held adds
  // fire points, while 1 pressed puts the monster to sleep.
  std::set<Key> held, pressed;
  std::function<void(GameState&, rt::World&)> before;     // the state the key meets
  std::function<void(KeyState&, const GameState&)> want;  // what it does, where it acts
  bool held_key;                                          // acts on every device of a developer build
};

// The kind of device and of build that the game is started with; each key row runs against each of
// these.
struct ProfileCase {
  const char* name;
  DeviceKind device;
  bool developer;
};

// Both kinds of key need a developer build, and a pressed key needs the desktop too. So on a
// developer's Android device held 1 acts and pressed m does not, and in a player's build neither
// does.
bool acts(const KeyCase& k, const ProfileCase& p) {
  return p.developer && (k.held_key || p.device == DeviceKind::desktop);
}

class DeveloperKeys : public ::testing::TestWithParam<std::tuple<KeyCase, ProfileCase>> {};

TEST_P(DeveloperKeys, ActOnlyInADeveloperBuild) {
  const auto& [k, p] = GetParam();
  GameSetup setup = GameSetup::in_memory();
  setup.profile = make_profile(p.device, p.developer);
  StartedGame g(setup);
  control& c = g.c();
  rt::World& w = g.w();
  // Common starting values that rows build on: the ctrl row expects theme 1 from 0, and hunger 70
  // differs from the 25 that g sets. They come before the row's own setup, which may override
  // them.
  c.mon_state = mon_state_awake;
  c.UI_theme = 0;
  c.menu_state = menu_info;
  c.orientation = 0;
  c.mon_stat_hunger = 70;
  if (k.before) k.before(c, w);
  // Taken after the row's setup and before the key, so that only what the key does counts as a
  // change.
  KeyState want = state_of(c);
  w.input.held = k.held;
  w.input.pressed = k.pressed;
  control_key_events(c);
  // Where the key must not act, the expectation stays the untouched snapshot, so the comparison
  // demands that nothing changed.
  if (acts(k, p)) k.want(want, c);
  EXPECT_EQ(state_of(c), want);
}

// The one draw behind random(50): half the range.
const std::vector<std::uint64_t> half_draw = {std::uint64_t(1) << 63};

// The last value of a row is held_key. Rows with an empty want prove that a key is ignored, such
// as space away from the world map or b outside the training and battle screens.
const KeyCase key_cases[] = {
    {"held_1_fire", {"1"}, {}, nullptr, [](KeyState& s, const GameState&) { s.mon_ele[0] += 10; }, true},
    {"held_6_light", {"6"}, {}, nullptr, [](KeyState& s, const GameState&) { s.mon_ele[5] += 10; }, true},
    {"held_1_to_6",
     {"1", "2", "3", "4", "5", "6"},
     {},
     nullptr,
     [](KeyState& s, const GameState&) {
       // Six keys held together each add their own 10; none shuts out another.
       for (double& e : s.mon_ele) e += 10;
     },
     true},
    {"held_g_hunger",
     {"g"},
     {},
     [](GameState&, rt::World& w) { w.rng.script(half_draw); },
     [](KeyState& s, const GameState&) { s.hunger = 25; },
     true},
    {"held_s_speed", {"s"}, {}, nullptr, [](KeyState& s, const GameState&) { s.spd += 1; }, true},
    {"held_7_nothing", {"7"}, {}, nullptr, [](KeyState&, const GameState&) {}, true},
    {"pressed_backspace_sleeps",
     {},
     {"backspace"},
     nullptr,
     [](KeyState& s, const GameState&) { s.mon_state = mon_state_asleep; },
     false},
    {"pressed_ctrl_dark_theme", {}, {"ctrl"}, nullptr, [](KeyState& s, const GameState&) { s.theme = 1; }, false},
    {"pressed_ctrl_back_to_default",
     {},
     {"ctrl"},
     [](GameState& c, rt::World&) { c.UI_theme = 1; },
     [](KeyState& s, const GameState&) { s.theme = 0; },
     false},
    {"pressed_space_on_the_world_map",
     {},
     {"space"},
     [](GameState& c, rt::World&) { c.menu_state = menu_world_map; },
     [](KeyState& s, const GameState&) { s.world_map_step += 1; },
     false},
    {"pressed_space_elsewhere", {}, {"space"}, nullptr, [](KeyState&, const GameState&) {}, false},
    {"pressed_0_wakes",
     {},
     {"0"},
     [](GameState& c, rt::World&) { c.mon_state = mon_state_hurt; },
     [](KeyState& s, const GameState&) { s.mon_state = mon_state_awake; },
     false},
    {"pressed_1_sleeps",
     {},
     {"1"},
     nullptr,
     [](KeyState& s, const GameState&) { s.mon_state = mon_state_asleep; },
     false},
    {"pressed_2_hurts", {}, {"2"}, nullptr, [](KeyState& s, const GameState&) { s.mon_state = mon_state_hurt; }, false},
    {"pressed_b_finishes_the_simulator",
     {},
     {"b"},
     [](GameState& c, rt::World&) {
       c.menu_state = menu_training;
       // The stage and step are not 0, to show that finishing the simulator leaves them alone.
       c.batsim_complete = 0, c.batsim_stage = 4, c.batsim_step = 2;
     },
     [](KeyState& s, const GameState&) { s.batsim_complete = 1; },
     false},
    {"pressed_b_restarts_the_simulator",
     {},
     {"b"},
     [](GameState& c, rt::World&) {
       c.menu_state = menu_battle;
       // From a finished simulator the same key goes the other way and also sets the stage and
       // step back to 0.
       c.batsim_complete = 1, c.batsim_stage = 9, c.batsim_step = 3;
     },
     [](KeyState& s, const GameState&) { s.batsim_complete = 0, s.batsim_stage = 0, s.batsim_step = 0; },
     false},
    {"pressed_b_elsewhere",
     {},
     {"b"},
     [](GameState& c, rt::World&) { c.batsim_complete = 1, c.batsim_stage = 9; },
     [](KeyState&, const GameState&) {},
     false},
    {"pressed_e_takes_the_selected_species",
     {},
     {"e"},
     [](GameState& c, rt::World&) { c.evo_tree_selected_mon_id = 12; },
     [](KeyState& s, const GameState&) { s.species = 12; },
     false},
    {"pressed_e_refuses_a_species_not_in_the_catalogue",
     {},
     {"e"},
     [](GameState& c, rt::World&) { c.evo_tree_selected_mon_id = 500; },
     [](KeyState&, const GameState&) {},
     false},
    {"pressed_e_evolves",
     {},
     {"e"},
     [](GameState& c, rt::World&) { c.evo_tree_selected_mon_id = -1; },
     [](KeyState& s, const GameState& c) {
       // The egg hatches into the baby; the hatching shows the cards it brings.
       EXPECT_EQ(c.mon_stat_id, 1);
       // Only the new species is fixed in advance. The other values the hatching touches are
       // copied from the game, while those not copied, such as money, menu and orientation, must
       // still match the snapshot.
       s.species = c.mon_stat_id;
       s.cards = std::accumulate(c.card_pool.begin(), c.card_pool.end(), 0.0);
       s.received = received_item_count(c);
       s.mon_ele = c.mon_ele, s.hunger = c.mon_stat_hunger, s.spd = c.mon_stat_spd;
     },
     false},
    {"pressed_f_a_common_card",
     {},
     {"f"},
     nullptr,
     [](KeyState& s, const GameState&) { s.cards += 1, s.received += 1; },
     false},
    {"pressed_m_money_and_training",
     {},
     {"m"},
     nullptr,
     [](KeyState& s, const GameState&) {
       s.money += 1000;
       for (double& t : s.training) t += 10;
     },
     false},
    {"pressed_o_portrait", {}, {"o"}, nullptr, [](KeyState& s, const GameState&) { s.orientation = 1; }, false},
    {"pressed_o_landscape",
     {},
     {"o"},
     [](GameState& c, rt::World&) { c.orientation = 1; },
     [](KeyState& s, const GameState&) { s.orientation = 0; },
     false},
    {"pressed_o_from_another_code",
     {},
     {"o"},
     [](GameState& c, rt::World&) { c.orientation = 3; },
     [](KeyState& s, const GameState&) { s.orientation = 1; },
     false},
    {"pressed_w_opens_the_world_map",
     {},
     {"w"},
     nullptr,
     [](KeyState& s, const GameState&) { s.menu = menu_world_map; },
     false},
    {"pressed_w_makes_a_new_map",
     {},
     {"w"},
     [](GameState& c, rt::World& w) {
       c.menu_state = menu_world_map;
       // A surface is put in place first, so that the -1 expected below is a visible change.
       c.world_surface[0] = w.gfx.surface_create(8, 8);
     },
     [](KeyState& s, const GameState& c) {
       // The new points are not known beforehand, so the row first requires them to differ from
       // the snapshot and then takes them over. The order matters, because after the assignment
       // both texts would be equal.
       EXPECT_NE(world_map_text(c), s.world_map);
       s.world_map = world_map_text(c);
       s.world_surface = -1;
     },
     false},
    {"pressed_other_keys_nothing",
     {},
     {"x", "delete", "shift", "left"},
     nullptr,
     [](KeyState&, const GameState&) {},
     false},
};

const ProfileCase profiles[] = {
    {"developer_desktop", DeviceKind::desktop, true},
    {"developer_android", DeviceKind::android, true},
    {"player_desktop", DeviceKind::desktop, false},
    {"player_android", DeviceKind::android, false},
};

// Combine runs each key in all four profiles, so a row also proves that its key does nothing where
// it must not act. The name joins both parts, as in held_1_fire_player_android.
INSTANTIATE_TEST_SUITE_P(Cases, DeveloperKeys,
                         ::testing::Combine(::testing::ValuesIn(key_cases), ::testing::ValuesIn(profiles)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

TEST(DeveloperKeys, HoldingOneForASecondAddsSixHundredFirePoints) {
  GameSetup setup = GameSetup::in_memory();
  setup.profile = make_profile(DeviceKind::desktop, true);
  StartedGame g(setup);
  control& c = g.c();
  const double fire = c.mon_ele[0];
  g.w().input.held = {"1"};
  // One call adds 10, so 60 calls give 600. A held key stays in the set and acts in each of them.
  for (int step = 0; step < 60; ++step) control_key_events(c);
  EXPECT_EQ(c.mon_ele[0], fire + 600);
}

TEST(DeveloperKeys, PressingOTwiceRestoresTheLayout) {
  GameSetup setup = GameSetup::in_memory();
  setup.profile = make_profile(DeviceKind::desktop, true);
  StartedGame g(setup);
  control& c = g.c();
  rt::World& w = g.w();
  const double x = c.section2_x, y = c.section2_y;
  w.input.pressed = {"o"};
  control_key_events(c);
  // The key only flips the orientation; this call then carries it over into the screen layout.
  // Each press therefore needs both calls in this order.
  set_screen_orientation(c, w);
  EXPECT_EQ(c.screen_layout, 1);
  // The pressed set still contains o, so this call is the second press and takes the orientation
  // from 1 back to 0.
  control_key_events(c);
  set_screen_orientation(c, w);
  EXPECT_EQ(c.screen_layout, 0);
  EXPECT_EQ(c.section2_x, x);
  EXPECT_EQ(c.section2_y, y);
  // The canvas has to return to its landscape width too, not just the fields in control.
  EXPECT_EQ(w.gfx.canvas().view_width(), 1152);
}

// --- dialog answers ---------------------------------------------------------------

struct AnswerCase {
  const char* name;
  double rename_id, address_id;  // the pending requests
  // The answer itself: the id names the request it belongs to, and status is 1 when confirmed and
  // 0 when cancelled.
  double id, status;
  std::string result;
  // Expected.
  std::string name_after, address_after;
  // Expected to be -1 once the address request is answered, and unchanged when the answer belonged
  // to another request.
  double address_id_after;
};

class DialogAnswers : public ::testing::TestWithParam<AnswerCase> {};

// Builds the event a text-input dialog sends back. The handler tells a rename from an address by
// the id alone, so the same shape serves both.
rt::AsyncEvent answer(double id, double status, const std::string& result) {
  rt::AsyncEvent e;
  e.kind = rt::AsyncKind::dialog;
  e.data.set("id", id);
  e.data.set("status", status);
  e.data.set("result", result);
  return e;
}

TEST_P(DialogAnswers, FillTheRequestThatAskedForThem) {
  const AnswerCase& k = GetParam();
  StartedGame g(GameSetup::in_memory());
  control& c = g.c();
  // Both targets start with known texts, so an answer written to the wrong one of them shows.
  c.mon_name_custom = "Old";
  c.direct_ip = "10.0.0.7";
  c.async_wait_rename_monster = k.rename_id;
  c.lan_ip_input_async_id = k.address_id;
  control_async_event(c, answer(k.id, k.status, k.result));
  EXPECT_EQ(c.mon_name_custom, k.name_after);
  EXPECT_EQ(c.direct_ip, k.address_after);
  EXPECT_EQ(c.lan_ip_input_async_id, k.address_id_after);
  // A rename answer leaves its pending id as it was, whereas the address id goes back to -1 even
  // on a cancel.
  EXPECT_EQ(c.async_wait_rename_monster, k.rename_id);
}

// Names are cut to 13 characters. The 13 Japanese ones take 39 bytes in UTF-8 and still pass
// whole. A confirmed empty name replaces the old one; only cancelling keeps it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogAnswers,
    ::testing::Values(
        AnswerCase{"rename_confirmed", 3, -1, 3, 1, "Rex", "Rex", "10.0.0.7", -1},
        AnswerCase{"rename_of_13_stays_whole", 3, -1, 3, 1, "Thirteen_char", "Thirteen_char", "10.0.0.7", -1},
        AnswerCase{"rename_of_14_keeps_13", 3, -1, 3, 1, "Fourteen_chars", "Fourteen_char", "10.0.0.7", -1},
        // Characters, not bytes: 14 two-byte letters keep 13 of them.
        AnswerCase{"rename_counts_characters", 3, -1, 3, 1, "ÄÖÜäöüßÄÖÜäöüé", "ÄÖÜäöüßÄÖÜäöü", "10.0.0.7", -1},
        AnswerCase{"rename_of_13_wide_characters", 3, -1, 3, 1, "日本語の名前をつけましたね",
                   "日本語の名前をつけましたね", "10.0.0.7", -1},
        AnswerCase{"rename_cancelled", 3, -1, 3, 0, "Rex", "Old", "10.0.0.7", -1},
        AnswerCase{"rename_to_nothing", 3, -1, 3, 1, "", "", "10.0.0.7", -1},
        AnswerCase{"address_confirmed", 0, 4, 4, 1, "192.168.1.20", "Old", "192.168.1.20", -1},
        AnswerCase{"address_cancelled_keeps_it", 0, 4, 4, 0, "10.0.0.7", "Old", "10.0.0.7", -1},
        AnswerCase{"address_cancelled_with_nothing", 0, 4, 4, 0, "", "Old", "10.0.0.7", -1},
        AnswerCase{"another_request_is_ignored", 3, 4, 9, 1, "Rex", "Old", "10.0.0.7", 4},
        // With no request pending (-1), an answer without an id is still no answer to it.
        AnswerCase{"no_id_matches_nothing_pending", 0, -1, -1, 1, "Rex", "Old", "10.0.0.7", -1}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the games service's answer -------------------------------------------------------

struct ServiceCase {
  const char* name;
  double event_id;
  rt::Value player;  // absent when a number NaN
  bool signed_in;    // what the service says now
  // Expected.
  std::string name_after, id_after;
  // The two can differ: a valid id that arrives while the service is not signed in gives status 0
  // but leaves auto_login at 1. A failed sign-in leaves both at 0.
  double status_after, auto_login_after;
};

class ServiceEvents : public ::testing::TestWithParam<ServiceCase> {};

TEST_P(ServiceEvents, TheSignInAnswerSetsTheLoginFields) {
  const ServiceCase& k = GetParam();
  StartedGame g(GameSetup::in_memory());
  control& c = g.c();
  // The fields start empty and auto_login starts at 1, so a failure is seen to switch it off and
  // an ignored event to leave it on.
  c.login_name = "";
  c.login_player_id = "";
  c.login_status = 0;
  c.auto_login = 1;
  g.rig.online().signed_in = k.signed_in;
  rt::AsyncEvent e;
  e.kind = rt::AsyncKind::social;
  e.data.set("id", k.event_id);
  e.data.set("name", "Secret Player");
  // A NaN in the table means that the entry is not set at all, so the handler meets an event
  // without a player_id. The type is asked first because some rows hold a text.
  if (!(k.player.is_number() && std::isnan(k.player.num()))) e.data.set("player_id", k.player);
  // The capture has to exist before the event is handled, or the lines written meanwhile would be
  // missed.
  LogCapture log;
  control_async_event(c, e);
  EXPECT_EQ(c.login_name, k.name_after);
  EXPECT_EQ(c.login_player_id, k.id_after);
  EXPECT_EQ(c.login_status, k.status_after);
  EXPECT_EQ(c.auto_login, k.auto_login_after);
  // Who signed in stays out of the log.
  for (const std::string& line : log.lines()) {
    EXPECT_EQ(line.find("Secret"), std::string::npos) << line;
    EXPECT_EQ(line.find("g123"), std::string::npos) << line;
    EXPECT_EQ(line.find("4711"), std::string::npos) << line;
  }
  // The log must still tell success from failure. The expected auto_login decides which word to
  // look for, since it is 1 for an accepted id even when the status is 0.
  if (k.event_id == online_event_player_info)
    EXPECT_TRUE(log.mentions(k.auto_login_after == 1 ? "signed in" : "failed"));
}

// The id decides the sign-in, whether it comes as a number or as text: 0 is accepted, while -1,
// the text -5 and a missing id fail. An accepted number is stored as text, so 4711.0 becomes 4711
// without a fraction.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServiceEvents,
    ::testing::Values(ServiceCase{"signed_in_with_a_number", 1002, 4711.0, true, "Secret Player", "4711", 1, 1},
                      ServiceCase{"signed_in_with_a_text_id", 1002, "g123", true, "Secret Player", "g123", 1, 1},
                      ServiceCase{"signed_in_id_zero", 1002, 0.0, true, "Secret Player", "0", 1, 1},
                      ServiceCase{"answer_while_the_service_is_gone", 1002, 4711.0, false, "Secret Player", "4711", 0,
                                  1},
                      ServiceCase{"failed_sign_in", 1002, -1.0, true, "", "", 0, 0},
                      ServiceCase{"failed_sign_in_as_text", 1002, "-5", true, "", "", 0, 0},
                      ServiceCase{"no_player_id", 1002, std::nan(""), true, "", "", 0, 0},
                      ServiceCase{"another_event_is_ignored", 1001, 4711.0, true, "", "", 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NetworkEvents, GoToTheLanDispatcher) {
  StartedGame g(GameSetup::in_memory());
  rt::AsyncEvent e;
  e.kind = rt::AsyncKind::networking;
  e.data.set("type", 3);
  e.data.set("socket", 7);
  // The length is passed explicitly, so the buffer holds exactly the one byte that the log line
  // reports.
  e.data.set("buffer", std::string("\x01", 1));
  LogCapture log;
  control_async_event(g.c(), e);
  // The dispatcher's decoder drops the one-byte message, and says so.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "Dropped a message of 1 bytes from socket 7: it is no LAN connection of this game");
}

}  // namespace
}  // namespace vpet
