/*
 * Plays LAN sessions between devices inside one process: hosting, joining, greeting, trading
 * set-ups, leaving and the refusals along the way. MemoryLan carries the bytes where a test holds
 * or fails sends or moves the clock; a few tests use real loopback sockets. Pumping delivers
 * network events to the games, and sync does the end-of-step work, such as status flags, time
 * limits and postponed leaving. Many checks depend on that split, so the order of pump, advance_ms
 * and sync in a test matters. connect_pair ends with each device holding its own player and a
 * mirror of the other's.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hex.h"
#include "lan/connections.h"
#include "lan/host_peers.h"
#include "lan/packets.h"
#include "lan_fixture.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

using lantest::connect_pair;
using lantest::hex;
using lantest::le32;
using lantest::LanDevice;
using lantest::pump_rounds;
using lantest::pump_until;

constexpr const char* host_ip = "127.0.0.2";
constexpr const char* client_ip = "127.0.0.3";
constexpr int port = 6510;

// The data messages a device received, as hex.
std::vector<std::string> received(const LanDevice& d) {
  std::vector<std::string> out;
  for (const NetEvent& e : d.seen)
    if (e.type == NetEventType::data) out.push_back(hex(e.buffer));
  return out;
}

int commands_received(const LanDevice& d, int cmd) {
  int n = 0;
  // The command is a message's first byte; empty messages are passed over before the buffer is
  // indexed.
  for (const NetEvent& e : d.seen) n += e.type == NetEventType::data && !e.buffer.empty() && e.buffer[0] == char(cmd);
  return n;
}

// Zero is a valid socket, so having none is tested as below 0, while a player id of 0 means there
// is no such player. The sync lists must be empty too, since their entries refer to instances of
// the ended game.
bool out_of_lan_game(LanDevice& d) {
  return d.c().Server < 0 && d.c().Client < 0 && d.own_player() == 0 && d.peer_player() == 0 &&
         d.c().sync_inst_list.empty() && d.c().sync_slave_inst_list.empty() && d.c().sync_records.empty();
}

// --- two games, host and join, greet, trade set-ups, leave

void host_join_greet_trade_and_leave(LanDevice& host, LanDevice& client, const std::string& address, int on_port,
                                     bool real) {
  // The lobby had a listener and a list of hosts; the last LAN game left a score.
  host.c().broadcast_server = host.w().network.open_udp_listener(0);
  host.c().serverlist = {"127.0.0.9"};
  host.c().server_map.set("127.0.0.9players", "1/2");
  host.c().pvp_score = {3, 4};
  client.c().pvp_score = {1, 1};

  connect_pair(host, client, address, on_port, real);
  // An ASSERT that fails inside connect_pair only returns from it, so the failure has to be
  // checked here before its results are used.
  if (::testing::Test::HasFatalFailure()) return;

  control& h = host.c();
  control& c = client.c();
  // Starting to host ends the lobby: the listener is closed, and the host list and its details are
  // emptied. Both sides begin with a score of 0 to 0, whatever the last game left.
  EXPECT_EQ(h.broadcast_server, -1);
  EXPECT_TRUE(h.serverlist.empty());
  EXPECT_TRUE(h.server_map.empty());
  EXPECT_EQ(h.pvp_score, (std::array<double, 2>{0, 0}));
  EXPECT_EQ(c.pvp_score, (std::array<double, 2>{0, 0}));
  EXPECT_EQ(c.lan_connecting, 0);
  // Each device's player talks through its own socket.
  EXPECT_EQ(host.tables(host.own_player()).player_id, h.Server);
  EXPECT_EQ(client.tables(client.own_player()).player_id, c.Client);
  EXPECT_EQ(std::vector<double>({h.number_of_players, h.boIsServer, h.boIsClient, h.boIsLANGame, h.boIsMaster}),
            std::vector<double>({2, 1, 0, 1, 1}));
  EXPECT_EQ(std::vector<double>({c.number_of_players, c.boIsServer, c.boIsClient, c.boIsLANGame, c.boIsMaster}),
            std::vector<double>({2, 0, 1, 1, 0}));

  // The client mirrors the host's player from the set-up sent after its greeting.
  const std::int64_t mirror = client.peer_player();
  EXPECT_EQ(client.tables(mirror).setup_sync_data, lantest::host_setup);
  // Server_inst_id holds the id the player has on its own device, which ties the mirror to its
  // original. The host's mirror has -1 there until a set-up comes.
  EXPECT_EQ(client.tables(mirror).Server_inst_id, double(host.own_player()));
  EXPECT_EQ(client.tables(mirror).player_id, c.Client);
  // Three parallel lists with one entry per mirrored instance: the local id, the object type and
  // the id on the host.
  EXPECT_EQ(c.sync_slave_inst_list, rt::List({double(mirror)}));
  EXPECT_EQ(c.sync_slave_object_index_list, rt::List({object_type_p2}));
  EXPECT_EQ(c.sync_slave_inst_server_id_list, rt::List({double(host.own_player())}));

  // The host's mirror knows no owner until the client's set-up arrives.
  const std::int64_t host_mirror = host.peer_player();
  EXPECT_EQ(host.tables(host_mirror).Server_inst_id, -1);
  EXPECT_EQ(host.tables(host_mirror).player_id, lantest::only_connection(host).socket);
  send_to_peers(c, client.w(), client.own_player(), cmd_setup);
  ASSERT_TRUE(pump_until({&host, &client}, [&] { return host.tables(host_mirror).Server_inst_id >= 0; }, real));
  EXPECT_EQ(host.tables(host_mirror).setup_sync_data, lantest::client_setup);
  EXPECT_EQ(host.tables(host_mirror).Server_inst_id, double(client.own_player()));
  // Only the client lists its mirror here; on the host the list stays empty even after the set-up
  // has arrived.
  EXPECT_TRUE(h.sync_slave_inst_list.empty());

  // The client leaves and tells the host; the host's count follows its connection's end.
  disconnect(c, client.w(), 1);
  EXPECT_TRUE(out_of_lan_game(client));
  ASSERT_TRUE(pump_until({&host, &client}, [&] { return h.lan_connections.empty(); }, real));
  EXPECT_EQ(commands_received(host, cmd_disconnect), 1);
  EXPECT_EQ(host.peer_player(), 0);
  EXPECT_EQ(h.number_of_players, 1);
  // The host removes the mirror and lowers its count while pumping, but the flags wait for sync,
  // so both devices sync before these are compared.
  client.sync();
  host.sync();
  EXPECT_EQ(std::vector<double>({c.number_of_players, c.boIsClient, c.boIsLANGame, c.boIsMaster}),
            std::vector<double>({0, 0, 0, 1}));
  EXPECT_EQ(h.boIsServer, 1);
}

TEST(LanGames, HostJoinGreetTradeSetUpsAndLeaveInMemory) {
  MemoryLan lan;
  LanDevice host(lan, host_ip), client(lan, client_ip);
  host_join_greet_trade_and_leave(host, client, host_ip, port, false);
}

TEST(LanGames, HostJoinGreetTradeSetUpsAndLeaveOnLoopback) {
  LanDevice host(LanDevice::Loopback{}), client(LanDevice::Loopback{});
  // Port 0 takes a free port, which the host then tells.
  host_join_greet_trade_and_leave(host, client, "127.0.0.1", 0, true);
  EXPECT_GT(hosted_port(host.c(), host.w()), 0);
}

TEST(LanGames, TheLoopbackFixtureFailsAnyAddressOutside127) {
  LanDevice client(LanDevice::Loopback{});
  // The fixture reports a nonfatal failure for such an address. The macro from gtest-spi catches
  // it and passes only if its message contains this text. The join must also be over, with the
  // text input open as after other failed joins.
  EXPECT_NONFATAL_FAILURE(start_client(client.c(), client.w(), "192.168.1.20"), "outside 127.0.0.0/8");
  EXPECT_EQ(client.c().lan_connecting, 0);
  EXPECT_TRUE(client.w().text_input.is_open());
}

TEST(LanGames, StopHostingSendsTheLeaveSoBothEndOutOfTheGame) {
  MemoryLan lan;
  LanDevice host(lan, host_ip), client(lan, client_ip);
  connect_pair(host, client, host_ip, port);
  ASSERT_FALSE(HasFatalFailure());
  LogCapture log;
  // The 1 makes the host send the leave before it closes. The client acts on that message and not
  // just on the lost connection, as its log line shows.
  disconnect(host.c(), host.w(), 1);
  EXPECT_TRUE(out_of_lan_game(host));
  ASSERT_TRUE(pump_until({&host, &client}, [&] { return client.c().Client < 0; }));
  EXPECT_TRUE(out_of_lan_game(client));
  EXPECT_TRUE(log.mentions("The host asks this game to leave"));
  host.sync();
  client.sync();
  EXPECT_EQ(host.c().boIsLANGame, 0);
  EXPECT_EQ(client.c().boIsLANGame, 0);
}

// --- leaving

TEST(LanLeaving, WithoutTellingSendsNothingToTheHost) {
  MemoryLan lan;
  LanDevice host(lan, host_ip), client(lan, client_ip);
  connect_pair(host, client, host_ip, port);
  ASSERT_FALSE(HasFatalFailure());
  host.seen.clear();
  disconnect(client.c(), client.w(), 0);
  ASSERT_TRUE(pump_until({&host, &client}, [&] { return host.c().lan_connections.empty(); }));
  EXPECT_EQ(received(host), std::vector<std::string>{});
  EXPECT_EQ(host.peer_player(), 0);
}

TEST(LanLeaving, TellingSendsTheLeaveBeforeTheConnectionEnds) {
  MemoryLan lan;
  LanDevice host(lan, host_ip), client(lan, client_ip);
  connect_pair(host, client, host_ip, port);
  ASSERT_FALSE(HasFatalFailure());
  // The ids are read first because leaving clears them, and the expected message names both.
  const std::int64_t own = client.own_player();
  const double socket = client.c().Client;
  const std::string host_end = std::to_string(lantest::host_socket_of_client(host));
  host.seen.clear();
  disconnect(client.c(), client.w(), 1);
  LogCapture log;
  ASSERT_TRUE(pump_until({&host, &client}, [&] { return host.c().lan_connections.empty(); }));
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"The player at socket " + host_end + " leaves",
                                               "Player disconnection at socket " + host_end}));
  ASSERT_EQ(host.seen.size(), 2u);
  EXPECT_EQ(host.seen[0].type, NetEventType::data);
  // Ten bytes: the command 04, the client's socket and its player's id in four bytes each, then
  // 02. The data event comes before the disconnect, so the host handles the leave while it still
  // has the connection.
  EXPECT_EQ(hex(host.seen[0].buffer), "04 " + le32((unsigned long long)socket) + " " + le32(own) + " 02");
  EXPECT_EQ(host.seen[1].type, NetEventType::disconnect);
}

TEST(LanLeaving, AHostsLeaveTellsEachPeerThenClosesItsServer) {
  MemoryLan lan;
  LanDevice host(lan, host_ip), client(lan, client_ip);
  connect_pair(host, client, host_ip, port);
  ASSERT_FALSE(HasFatalFailure());
  const int server = int(host.c().Server);
  // With 0 no leave command goes out, so the client learns of the end from its closed connection.
  // The server's number was copied first because leaving resets the field, and local_port answers
  // -1 once that socket is closed.
  disconnect(host.c(), host.w(), 0);
  EXPECT_EQ(host.w().network.local_port(server), -1);
  client.seen.clear();
  ASSERT_TRUE(pump_until({&host, &client}, [&] { return client.c().Client < 0; }));
  // The host's end is gone: the client leaves on its own.
  EXPECT_EQ(commands_received(client, cmd_disconnect), 0);
  EXPECT_TRUE(out_of_lan_game(client));
}

TEST(LanLeaving, AFailedSendInsideTheSynchronisationLeavesAtItsEnd) {
  MemoryLan lan;
  LanDevice host(lan, host_ip), client(lan, client_ip);
  connect_pair(host, client, host_ip, port);
  ASSERT_FALSE(HasFatalFailure());
  control& c = client.c();
  const std::int64_t own = client.own_player();
  // Both sends below fail, but the loss is logged once. Leaving is postponed: the socket and the
  // player stay in place for whatever the step still does with them, and sync then takes the
  // client out of the game.
  client.memory().fail_sends(int(c.Client), true);
  LogCapture log;
  // As the synchronisation sends, one packet after another.
  EXPECT_EQ(send_data(c, client.w(), own, own, cmd_fast_sync), SendResult::not_sent);
  EXPECT_EQ(send_data(c, client.w(), own, own, cmd_slow_sync), SendResult::not_sent);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Lost Comms with Server"});
  // Still in the game until the step's work ends.
  EXPECT_GE(c.Client, 0);
  EXPECT_TRUE(client.w().exists(own));
  client.sync();
  EXPECT_TRUE(out_of_lan_game(client));
  host.seen.clear();
  ASSERT_TRUE(pump_until({&host, &client}, [&] { return host.c().lan_connections.empty(); }));
  EXPECT_EQ(received(host), std::vector<std::string>{});
}

TEST(LanLeaving, TheHostsLeaveCommandInsideTheDecoderLeavesAtItsEndAndAnswers) {
  MemoryLan lan;
  LanDevice host(lan, host_ip), client(lan, client_ip);
  connect_pair(host, client, host_ip, port);
  ASSERT_FALSE(HasFatalFailure());
  control& c = client.c();
  NetEvent e;
  e.type = NetEventType::data;
  e.id = e.socket = int(c.Client);
  // A leave in the ten-byte form, put straight into the decoder. It only sets lan_leave_requested
  // and keeps the socket; finish_lan_work does the leaving once the decoder has returned. The
  // client tells the host in turn, which gives the one disconnect command at the end.
  e.buffer = lantest::bytes("04 01 00 00 00 05 00 00 00 03");
  recieved_data(c, client.w(), e);
  EXPECT_GE(c.Client, 0);
  EXPECT_EQ(c.lan_leave_requested, 1);
  finish_lan_work(c, client.w());
  EXPECT_TRUE(out_of_lan_game(client));
  host.seen.clear();
  ASSERT_TRUE(pump_until({&host, &client}, [&] { return host.c().lan_connections.empty(); }));
  EXPECT_EQ(commands_received(host, cmd_disconnect), 1);
}

TEST(LanLeaving, AFailedSendOnTheHostClosesThatConnection) {
  MemoryLan lan;
  LanDevice host(lan, host_ip), client(lan, client_ip);
  connect_pair(host, client, host_ip, port);
  ASSERT_FALSE(HasFatalFailure());
  control& h = host.c();
  const int socket = lantest::host_socket_of_client(host);
  host.memory().fail_sends(socket, true);
  LogCapture log;
  // The first send fails and is logged; the second adds no line. The connection stays in the list
  // until sync, which closes it, removes the mirror and brings the count from 2 to 1.
  send_to_peers(h, host.w(), host.own_player(), cmd_fast_sync);
  send_to_peers(h, host.w(), host.own_player(), cmd_slow_sync);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Faild to send mesage to Client " + std::to_string(socket)});
  EXPECT_EQ(h.lan_connections.size(), 1u);
  host.sync();
  EXPECT_TRUE(h.lan_connections.empty());
  EXPECT_EQ(host.peer_player(), 0);
  EXPECT_EQ(h.number_of_players, 1);
  EXPECT_TRUE(log.mentions("Closed the connection at socket " + std::to_string(socket)));
  ASSERT_TRUE(pump_until({&host, &client}, [&] { return client.c().Client < 0; }));
}

// --- the host vets a connection before it trusts it

struct Arrival {
  LanDevice* host;
  LanDevice* client;
};

// A client whose output is held, so its greeting waits until the test lets it go.
void arrive_without_greeting(LanDevice& host, LanDevice& client) {
  host.c().Port = port;
  start_server(host.c(), host.w());
  lantest::register_own_player(host, lantest::host_setup);
  client.c().Port = port;
  start_client(client.c(), client.w(), host_ip);
  client.pump();  // the connect's result
  ASSERT_GE(client.c().Client, 0);
  // The hold goes on as soon as the socket exists, before another pump could carry the greeting.
  // Only the client's output is held, so the host still sees the connection arrive and can write
  // to the client.
  client.memory().hold(int(client.c().Client), true);
  ASSERT_TRUE(pump_until({&host, &client}, [&] { return !host.c().lan_connections.empty(); }));
  pump_rounds({&host, &client});
}

TEST(LanVetting, AGreetingAt2999MsIsKept) {
  MemoryLan lan;
  LanDevice host(lan, host_ip), client(lan, client_ip);
  arrive_without_greeting(host, client);
  ASSERT_FALSE(HasFatalFailure());
  // The greeting is due within 3000 ms, so 2999 is one short of the limit and sync must keep the
  // connection. Releasing the held output then lets the greeting through.
  host.advance_ms(2999);
  host.sync();
  ASSERT_EQ(host.c().lan_connections.size(), 1u);
  client.memory().hold(int(client.c().Client), false);
  ASSERT_TRUE(pump_until({&host, &client}, [&] { return lantest::only_connection(host).greeted; }));
  // Past the greeting's time, within the drop-out time of a silent peer.
  host.advance_ms(1000);
  host.sync();
  EXPECT_EQ(host.c().lan_connections.size(), 1u);
  EXPECT_EQ(host.c().number_of_players, 2);
}

TEST(LanVetting, NoGreetingBy3001MsIsRejected) {
  MemoryLan lan;
  LanDevice host(lan, host_ip), client(lan, client_ip);
  arrive_without_greeting(host, client);
  ASSERT_FALSE(HasFatalFailure());
  const int socket = lantest::host_socket_of_client(host);
  // One millisecond past the limit. Moving the clock rejects nobody by itself: the check runs in
  // sync, so the log and the counts are looked at after it.
  host.advance_ms(3001);
  LogCapture log;
  host.sync();
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Rejected the player at socket " + std::to_string(socket) +
                                                  ": no greeting within 3000 ms"});
  EXPECT_TRUE(host.c().lan_connections.empty());
  EXPECT_EQ(host.peer_player(), 0);
  EXPECT_EQ(host.c().number_of_players, 1);
  // Told to leave, the client leaves.
  ASSERT_TRUE(pump_until({&host, &client}, [&] { return client.c().Client < 0; }));
  EXPECT_EQ(commands_received(client, cmd_disconnect), 1);
}

TEST(LanVetting, BeforeItsGreetingAConnectionGetsOnlyTheRequestAndSendsNothingThatCounts) {
  MemoryLan lan;
  LanDevice host(lan, host_ip), client(lan, client_ip);
  arrive_without_greeting(host, client);
  ASSERT_FALSE(HasFatalFailure());
  control& h = host.c();
  const int socket = lantest::host_socket_of_client(host);
  // The mirror exists as soon as the connection is accepted, before any greeting, and its id goes
  // into the request.
  const std::int64_t mirror = host.peer_player();
  // The host sends its player's values to its peers; an ungreeted one is not one yet.
  send_to_peers(h, host.w(), host.own_player(), cmd_fast_sync);
  // An ungreeted connection is passed over by send_to_peers and refused by send_data, so the one
  // request is all the client has received: command 02, the host's socket, the mirror's id and 03.
  EXPECT_EQ(send_data(h, host.w(), mirror, host.own_player(), cmd_setup), SendResult::not_sent);
  pump_rounds({&host, &client});
  EXPECT_EQ(received(client), std::vector<std::string>{"02 " + le32(socket) + " " + le32(mirror) + " 03"});
  // A packet that comes before the greeting is dropped.
  LogCapture log;
  NetEvent early;
  early.type = NetEventType::data;
  early.id = early.socket = socket;
  // Ten bytes and 28 zeros make the 38 bytes of the log line. 0C is the command of a set-up, which
  // would give the mirror a Server_inst_id; that it is still -1 shows the packet was not applied.
  early.buffer = lantest::bytes("0C 05 00 00 00 01 00 00 00 02") + std::string(28, '\0');
  recieved_data(h, host.w(), early);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Dropped a message of 38 bytes from socket " +
                                                  std::to_string(socket) + ": it came before the greeting"});
  EXPECT_EQ(host.tables(mirror).Server_inst_id, -1);
  // After its greeting it hears the host's player.
  client.seen.clear();
  client.memory().hold(int(client.c().Client), false);
  ASSERT_TRUE(pump_until({&host, &client}, [&] { return client.peer_player() != 0; }));
  ASSERT_EQ(received(client).size(), 1u);
  EXPECT_EQ(received(client)[0].substr(0, 2), "0C");
}

// One greeting and its expected outcome; why is the reason in the rejection's log line and stays
// empty when the connection is kept.
struct GreetingCase {
  std::string name;
  double game_id;
  double version;
  bool kept;
  std::string why;
};

std::string greeting_name(const ::testing::TestParamInfo<GreetingCase>& info) {
  return test::case_name(info.param.name);
}

class LanGreeting : public ::testing::TestWithParam<GreetingCase> {};

TEST_P(LanGreeting, PassesOnlyWithThisGamesIdAndVersion) {
  const GreetingCase& g = GetParam();
  MemoryLan lan;
  LanDevice host(lan, host_ip), client(lan, client_ip);
  // The client's own fields feed its greeting, so changing them before it joins makes it speak as
  // another game or version.
  client.c().game_networking_id = g.game_id;
  client.c().game_networking_profile_version = g.version;
  host.c().Port = client.c().Port = port;
  start_server(host.c(), host.w());
  start_client(client.c(), client.w(), host_ip);
  LogCapture log;
  // A fixed number of rounds suits both outcomes, since a kept connection has no closing event to
  // wait for. Eight must cover the connect, the greeting and, after a refusal, the client's
  // leaving.
  pump_rounds({&host, &client}, 8);
  if (g.kept) {
    ASSERT_EQ(host.c().lan_connections.size(), 1u);
    EXPECT_TRUE(lantest::only_connection(host).greeted);
    EXPECT_GE(client.c().Client, 0);
    return;
  }
  EXPECT_TRUE(host.c().lan_connections.empty());
  EXPECT_EQ(host.peer_player(), 0);
  EXPECT_EQ(host.c().number_of_players, 1);
  EXPECT_TRUE(log.mentions(": " + g.why)) << g.why;
  EXPECT_LT(client.c().Client, 0);
}

// Both values must match exactly, the id 2405 and the version 6. A newer version is refused just
// like an older one.
INSTANTIATE_TEST_SUITE_P(
    IdAndVersion, LanGreeting,
    ::testing::Values(GreetingCase{"this game", 2405, 6, true, ""},
                      GreetingCase{"another game id", 2406, 6, false, "it greeted with the game id 2406"},
                      GreetingCase{"an older version", 2405, 5, false, "it speaks LAN version 5, this game 6"},
                      GreetingCase{"a newer version", 2405, 7, false, "it speaks LAN version 7, this game 6"}),
    greeting_name);

struct BadGreeting {
  std::string name;
  std::string message;
  std::string why;
};

std::string bad_greeting_name(const ::testing::TestParamInfo<BadGreeting>& info) {
  return test::case_name(info.param.name);
}

class LanBadGreeting : public ::testing::TestWithParam<BadGreeting> {};

TEST_P(LanBadGreeting, IsRejected) {
  MemoryLan lan;
  LanDevice host(lan, host_ip), client(lan, client_ip);
  arrive_without_greeting(host, client);
  ASSERT_FALSE(HasFatalFailure());
  const int socket = lantest::host_socket_of_client(host);
  NetEvent e;
  e.type = NetEventType::data;
  e.id = e.socket = socket;
  e.buffer = lantest::bytes(GetParam().message);
  LogCapture log;
  // The message goes to the decoder while the client's real greeting is held, so this is the first
  // one the host sees. The rejection happens inside the call, without waiting for a sync.
  recieved_data(host.c(), host.w(), e);
  EXPECT_EQ(log.lines(),
            std::vector<std::string>{"Rejected the player at socket " + std::to_string(socket) + ": " + GetParam().why});
  EXPECT_TRUE(host.c().lan_connections.empty());
  EXPECT_EQ(host.peer_player(), 0);
}

// The id is stored low byte first: 65 09 is 0x0965, or 2405, and 66 09 is 2406. The 11 and 13 byte
// cases carry the right id, so only their length can reject them.
INSTANTIATE_TEST_SUITE_P(
    ShapesAndValues, LanBadGreeting,
    ::testing::Values(BadGreeting{"2 bytes", "D2 04", "its greeting is 2 bytes, not 12"},
                      BadGreeting{"11 bytes", "D2 04 65 09 06 00 01 00 02 00 05", "its greeting is 11 bytes, not 12"},
                      BadGreeting{"13 bytes", "D2 04 65 09 06 00 01 00 02 00 05 00 00",
                                  "its greeting is 13 bytes, not 12"},
                      BadGreeting{"another game", "D2 04 66 09 06 00 01 00 02 00 05 00",
                                  "it greeted with the game id 2406"}),
    bad_greeting_name);

TEST(LanVetting, AThirdDeviceIsRejectedAtOnceAndTheCountReturnsToTwo) {
  MemoryLan lan;
  LanDevice host(lan, host_ip), client(lan, client_ip), third(lan, "127.0.0.4");
  connect_pair(host, client, host_ip, port);
  ASSERT_FALSE(HasFatalFailure());
  third.c().Port = port;
  start_client(third.c(), third.w(), host_ip);
  LogCapture log;
  ASSERT_TRUE(pump_until({&host, &third}, [&] { return third.seen.size() >= 2; }));
  EXPECT_TRUE(log.mentions("Rejected the player at socket "));
  EXPECT_TRUE(log.mentions(": the game already has its 2 players"));
  // The host still has one connection and two players, its own and the first client's mirror, so
  // nothing of the third device is left behind.
  EXPECT_EQ(host.c().lan_connections.size(), 1u);
  EXPECT_EQ(host.c().number_of_players, 2);
  EXPECT_EQ(host.players(), 2);
  ASSERT_TRUE(pump_until({&host, &third}, [&] { return third.c().Client < 0; }));
  // It heard only its rejection: no set-up of the host's player.
  EXPECT_EQ(commands_received(third, cmd_disconnect), 1);
  EXPECT_EQ(commands_received(third, cmd_setup), 0);
  EXPECT_EQ(commands_received(third, cmd_info_request), 0);
  EXPECT_TRUE(out_of_lan_game(third));
  // The greeted client stays.
  pump_rounds({&host, &client});
  EXPECT_GE(client.c().Client, 0);
  EXPECT_TRUE(lantest::only_connection(host).greeted);
}

TEST(LanVetting, AConnectionWhoseMirrorIsGoneIsClosed) {
  MemoryLan lan;
  LanDevice host(lan, host_ip), client(lan, client_ip);
  connect_pair(host, client, host_ip, port);
  ASSERT_FALSE(HasFatalFailure());
  const int socket = lantest::host_socket_of_client(host);
  // As the drop-out of a silent peer removes it.
  host.c().battle_hooks->remove_peer_player(host.w(), host.peer_player());
  LogCapture log;
  // The hook removed only the player, so the connection still refers to a mirror that no longer
  // exists. sync notices this and closes the connection, which the client then sees end.
  host.sync();
  EXPECT_EQ(log.lines(), std::vector<std::string>{"The mirror of the player at socket " + std::to_string(socket) +
                                                  " is gone; its connection is closed"});
  EXPECT_TRUE(host.c().lan_connections.empty());
  EXPECT_EQ(host.c().number_of_players, 1);
  ASSERT_TRUE(pump_until({&host, &client}, [&] { return client.c().Client < 0; }));
}

// --- joining

TEST(LanJoining, NeverWaitsAndIsConnectingUntilTheResult) {
  MemoryLan lan;
  LanDevice host(lan, host_ip), client(lan, client_ip);
  host.c().Port = client.c().Port = port;
  start_server(host.c(), host.w());
  LogCapture log;
  // Nothing blocks: start_client returns with lan_connecting at 1 and no socket or player yet, and
  // the result comes through a later pump. In between, another start_client or start_server must
  // leave the state alone, which is why Server is still -1.
  start_client(client.c(), client.w(), host_ip);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"joining LAN game"});
  EXPECT_EQ(client.c().lan_connecting, 1);
  EXPECT_EQ(client.c().Client, -1);
  EXPECT_EQ(client.own_player(), 0);
  // A second join or hosting while joining does nothing.
  start_client(client.c(), client.w(), host_ip);
  start_server(client.c(), client.w());
  EXPECT_EQ(client.c().Server, -1);
  client.pump();
  EXPECT_EQ(client.c().lan_connecting, 0);
  EXPECT_GE(client.c().Client, 0);
  EXPECT_NE(client.own_player(), 0);
  EXPECT_FALSE(client.w().text_input.is_open());
}

TEST(LanJoining, ARefusedConnectOnLoopbackShowsTheMessage) {
  LanDevice host(LanDevice::Loopback{}), client(LanDevice::Loopback{});
  // A port that was free a moment ago and is closed again.
  host.c().Port = 0;
  start_server(host.c(), host.w());
  // The port has to be read while the server is open; once that closes, nothing listens there and
  // a connect is refused.
  const int free_port = hosted_port(host.c(), host.w());
  ASSERT_GT(free_port, 0);
  disconnect(host.c(), host.w(), 0);
  client.c().Port = free_port;
  start_client(client.c(), client.w(), "127.0.0.1");
  ASSERT_TRUE(pump_until({&client}, [&] { return client.c().lan_connecting == 0; }, true));
  EXPECT_EQ(client.c().Client, -1);
  EXPECT_EQ(client.own_player(), 0);
  ASSERT_TRUE(client.w().text_input.is_open());
  EXPECT_EQ(client.w().text_input.title(), "Error - cant connect to host");
}

TEST(LanJoining, AConnectThatOutlastsItsTimeOutShowsTheMessageOnce) {
  MemoryLan lan;
  LanDevice client(lan, client_ip);
  lan.set_connect_answer(host_ip, port, MemoryLan::Answer::silence);
  client.c().Port = port;
  start_client(client.c(), client.w(), host_ip);
  LogCapture log;
  // 3999 ms is just inside the 4000 ms limit, and 2 more make 4001. Pump and sync then run in one
  // order, and a second later in the other, so whichever notices the time-out first, the message
  // must not be repeated.
  client.advance_ms(3999);
  client.pump();
  client.sync();
  EXPECT_EQ(client.c().lan_connecting, 1);
  EXPECT_FALSE(client.w().text_input.is_open());
  client.advance_ms(2);
  client.sync();
  client.pump();
  client.advance_ms(1000);
  client.pump();
  client.sync();
  EXPECT_EQ(client.c().lan_connecting, 0);
  EXPECT_EQ(client.c().Client, -1);
  ASSERT_TRUE(client.w().text_input.is_open());
  EXPECT_EQ(client.w().text_input.title(), "Error - cant connect to host");
  EXPECT_EQ(log.count("Error: the host did not answer within 4000 ms"), 1);
  EXPECT_EQ(log.count("cannot connect"), 0);
}

class LanJoinAddress : public ::testing::TestWithParam<std::string> {};

TEST_P(LanJoinAddress, ThatIsNoIPv4LiteralIsNeverLookedUp) {
  MemoryLan lan;
  LanDevice client(lan, client_ip);
  LogCapture log;
  start_client(client.c(), client.w(), GetParam());
  EXPECT_EQ(client.c().lan_connecting, 0);
  EXPECT_TRUE(client.w().text_input.is_open());
  EXPECT_TRUE(log.mentions("a host is joined by its IPv4 address"));
  EXPECT_EQ(client.memory().unsent(0), -1);  // no socket was made
}

INSTANTIATE_TEST_SUITE_P(Texts, LanJoinAddress,
                         ::testing::Values("localhost", "192.168.1", "::1", "127.0.0.1 ", "", "host.example"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // gtest needs test names that are unique and not empty. One of the
                           // texts is empty, so the name also takes the case's index.
                           return test::indexed_case_name(info.index, info.param);
                         });

// --- hosting

TEST(LanHosting, APortInUseFailsAndChangesNothing) {
  MemoryLan lan;
  LanDevice first(lan, host_ip), second(lan, host_ip);
  first.c().Port = second.c().Port = port;
  start_server(first.c(), first.w());
  ASSERT_GE(first.c().Server, 0);
  // A successful start clears the score and the lobby's list, so finding both unchanged shows that
  // nothing is reset when the port cannot be taken.
  second.c().pvp_score = {2, 3};
  second.c().serverlist = {"127.0.0.9"};
  LogCapture log;
  start_server(second.c(), second.w());
  EXPECT_TRUE(log.mentions("Failed to Host Server"));
  EXPECT_EQ(second.c().Server, -1);
  EXPECT_EQ(second.own_player(), 0);
  EXPECT_EQ(second.c().pvp_score, (std::array<double, 2>{2, 3}));
  EXPECT_EQ(second.c().serverlist, std::vector<std::string>{"127.0.0.9"});
}

TEST(LanHosting, AnotherStartWhileHostingDoesNothing) {
  MemoryLan lan;
  LanDevice host(lan, host_ip);
  host.c().Port = port;
  start_server(host.c(), host.w());
  const double server = host.c().Server;
  LogCapture log;
  // The second call must neither open another socket nor log; a replaced Server would lose the
  // number of the one already open.
  start_server(host.c(), host.w());
  EXPECT_EQ(host.c().Server, server);
  EXPECT_EQ(log.lines(), std::vector<std::string>{});
}

// --- status

struct StatusCase {
  std::string name;
  double server, client;
  std::vector<double> flags;  // boIsServer, boIsClient, boIsLANGame, boIsMaster
};

class LanStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(LanStatus, FollowsTheSockets) {
  StartedGame g(GameSetup::in_memory());
  control& c = g.c();
  // The sockets are set by hand, with no connection behind them, so the flags can follow only from
  // the numbers.
  c.Server = GetParam().server;
  c.Client = GetParam().client;
  c.battle_hooks->make_local_player(c, g.w());
  c.battle_hooks->make_peer_player(c, g.w());
  update_lan_status(c, g.w());
  EXPECT_EQ(std::vector<double>({c.boIsServer, c.boIsClient, c.boIsLANGame, c.boIsMaster}), GetParam().flags);
  // The count follows the players that exist, here one own and one peer, and not the flags, so it
  // is 2 even out of a LAN game.
  EXPECT_EQ(c.number_of_players, 2);
}

// Socket 0 must count as open; a check for above 0 would fail the second and third cases. A game
// outside a LAN game is master like a host, and only a joined one is not.
INSTANTIATE_TEST_SUITE_P(Sockets, LanStatus,
                         ::testing::Values(StatusCase{"out of a LAN game", -1, -1, {0, 0, 0, 1}},
                                           StatusCase{"hosting on 0", 0, -1, {1, 0, 1, 1}},
                                           StatusCase{"joined on 0", -1, 0, {0, 1, 1, 0}},
                                           StatusCase{"joined on 5", -1, 5, {0, 1, 1, 0}}),
                         [](const ::testing::TestParamInfo<StatusCase>& info) {
                           return test::case_name(info.param.name);
                         });

}  // namespace
}  // namespace vpet
