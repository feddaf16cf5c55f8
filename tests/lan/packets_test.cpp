/*
 * Sends LAN messages between two devices on an in-memory network and checks the exact log lines
 * and the state they leave. The fixture first connects and greets a host and a client; a test then
 * sends raw bytes written as hex, or lets the game build a packet, and pumps the receiver so that
 * networking_step handles it. Tests of rejected messages compare a text snapshot of the receiver
 * taken before and after. The tests of copied objects also swap the battle hooks of both devices
 * for a fake that records each call, reached through two globals that the fixture sets up for
 * every test.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "hex.h"
#include "lan/host_peers.h"
#include "lan/packets.h"
#include "lan_fixture.h"
#include "net/net_events.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

using lantest::bytes;
using lantest::connect_pair;
using lantest::hex;
using lantest::LanDevice;
using lantest::le32;
using lantest::pump_rounds;
using lantest::pump_until;

constexpr const char* host_ip = "127.0.0.2";
constexpr const char* client_ip = "127.0.0.3";
constexpr int port = 6510;

// What a message could change on the device that receives it.
std::string lan_state(LanDevice& d) {
  // Two snapshots are compared as text, so a change shows only if it is printed here. Scratch
  // fields such as inst_for and new_inst are left out, so a rejected message may move them and
  // still pass.
  control& c = d.c();
  std::ostringstream o;
  o << "sockets " << c.Server << " " << c.Client << " connecting " << c.lan_connecting << " leave "
    << c.lan_leave_requested << " players " << d.players() << " " << d.own_player() << " " << d.peer_player()
    << " message " << d.w().text_input.is_open() << "\n";
  for (const LanConnection& k : c.lan_connections)
    o << "connection " << k.socket << " " << k.player << " " << k.greeted << " " << k.failed << "\n";
  const auto list = [&o](const char* name, const rt::List& l) {
    o << name;
    for (double v : l) o << " " << v;
    o << "\n";
  };
  list("sent", c.sync_inst_list);
  list("kinds", c.sync_object_index_list);
  list("copies", c.sync_slave_inst_list);
  list("copy kinds", c.sync_slave_object_index_list);
  list("host ids", c.sync_slave_inst_server_id_list);
  // Each record is printed with all its tables, so a single value stored by a rejected message
  // makes the snapshots differ.
  for (const auto& [id, t] : c.sync_records) {
    o << "record " << id << " kind " << t.object_type << " player " << t.player_id << " owner " << t.Server_inst_id
      << " stamp " << t.last_recieved << "\n";
    list(" setup", t.setup_sync_data);
    list(" fast", t.fast_sync_data);
    list(" slow", t.slow_sync_data);
    for (const auto& e : t.event_sync_data) list(" event", e);
  }
  return o.str();
}

// Two devices in a LAN game, greeted, each mirroring the other's player.
class LanPackets : public ::testing::Test {
 protected:
  void SetUp() override {
    connect_pair(host, client, host_ip, port);
    // An ASSERT that fails inside connect_pair leaves only that function, so the set-up has to
    // stop here by itself.
    ASSERT_FALSE(HasFatalFailure());
    // connect_pair registers the client's player only after the greeting, so its set-up is sent
    // here. The wait ends once the host's mirror has recorded its owner's id, which later messages
    // and snapshots build on.
    send_to_peers(client.c(), client.w(), client.own_player(), cmd_setup);
    ASSERT_TRUE(pump_until({&host, &client}, [&] { return host.tables(host.peer_player()).Server_inst_id >= 0; }));
  }

  // The bytes as they are, framed, from the other device.
  void to_host(const std::string& message) {
    // send_unframed adds no length prefix, so the test frames the message itself. That lets other
    // tests send a prefix that is wrong on purpose.
    ASSERT_TRUE(client.memory().send_unframed(int(client.c().Client), nettest::frame(message)));
  }
  void to_client(const std::string& message) {
    ASSERT_TRUE(host.memory().send_unframed(lantest::host_socket_of_client(host), nettest::frame(message)));
  }
  // The two ends of one connection have different numbers: the host keeps the socket in its
  // connection entry, the client in `Client`. A log line names the receiver's.
  int host_socket() { return lantest::host_socket_of_client(host); }
  int client_socket() { return int(client.c().Client); }

  // Declared before the devices because they join it in their constructors. Members are destroyed
  // in reverse order, so it also outlives them.
  MemoryLan lan;
  LanDevice host{lan, host_ip};
  LanDevice client{lan, client_ip};
};

// --- malformed messages: one line each, and nothing changes

struct Malformed {
  // Becomes part of the test's name, so it must differ from that of every other row.
  std::string name;
  std::string message;  // hex; {I} is the sender's player's id as a u32
  std::string at_host;  // the line the host logs; "" when the case is not the host's
  // In both lines {N} becomes the message's size in bytes and {S} the receiver's socket number,
  // which are known only when the test runs.
  std::string at_client;
};

// Must stay above `malformed`, whose initialiser reads it: such variables are initialised in the
// order of their definitions in a source file.
const std::string dropped = "Dropped a message of {N} bytes from socket {S}: ";

// A packet starts with ten bytes: the command, four more bytes, the instance id as a u32 and the
// kind. The row of nine bytes is therefore one short. Kind byte 02 is the sender's own player,
// which the receiver treats as object_type 3, its mirror; that is why rows with 02 log
// "object_type 3", while a literal 03 is refused. The greeting rows show that on a greeted
// connection the first two bytes decide, whatever the length.
const std::vector<Malformed> malformed = {
    {"length 0", "", dropped + "too short for anything", dropped + "too short for anything"},
    {"length 1", "0A", dropped + "too short for anything", dropped + "too short for anything"},
    {"length 9", "0A 00 00 00 00 00 00 00 00", dropped + "too short for a packet", dropped + "too short for a packet"},
    {"greeting magic with 2 bytes", "D2 04", "Dropped a second greeting from socket {S}",
     dropped + "a greeting answer at a client"},
    {"greeting magic with 11 bytes", "D2 04 65 09 06 00 01 00 02 00 05", "Dropped a second greeting from socket {S}",
     dropped + "a greeting answer at a client"},
    {"greeting magic with 13 bytes", "D2 04 65 09 06 00 01 00 02 00 05 00 00",
     "Dropped a second greeting from socket {S}", dropped + "a greeting answer at a client"},
    {"a second greeting", "D2 04 65 09 06 00 01 00 02 00 05 00", "Dropped a second greeting from socket {S}",
     dropped + "a greeting answer at a client"},
    {"command 0", "00 00 00 00 00 {I} 02", dropped + "a client sent CMD 0", dropped + "CMD 0 is no command of the host"},
    {"command 3", "03 00 00 00 00 {I} 02", dropped + "a client sent CMD 3", dropped + "CMD 3 is no command of the host"},
    {"command 15", "0F 00 00 00 00 {I} 02", dropped + "a client sent CMD 15",
     dropped + "CMD 15 is no command of the host"},
    {"command 2 from a client", "02 00 00 00 00 {I} 02", dropped + "a client sent CMD 2", ""},
    {"command 13 from a client", "0D 00 00 00 00 {I} 02", dropped + "a client sent CMD 13", ""},
    {"kind 0", "0A 00 00 00 00 {I} 00" + std::string(" 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"),
     "got message with object_type=control, CMD=10", "got message with object_type=control, CMD=10"},
    {"kind 3", "0A 00 00 00 00 {I} 03", dropped + "a client sent object_type 3; it speaks only of its own player",
     dropped + "object_type 3 is no kind the host sends"},
    {"kind 6", "0A 00 00 00 00 {I} 06", dropped + "a client sent object_type 6; it speaks only of its own player",
     dropped + "object_type 6 is no kind the host sends"},
    {"kind 255", "0A 00 00 00 00 {I} FF", dropped + "a client sent object_type 255; it speaks only of its own player",
     dropped + "object_type 255 is no kind the host sends"},
    {"a client's kind 1", "0C 00 00 00 00 {I} 01", dropped + "a client sent object_type 1; it speaks only of its own player",
     ""},
    {"a client's kind 4", "0C 00 00 00 00 {I} 04", dropped + "a client sent object_type 4; it speaks only of its own player",
     ""},
    {"a client's kind 5", "0C 00 00 00 00 {I} 05", dropped + "a client sent object_type 5; it speaks only of its own player",
     ""},
    {"an event that is none", "0E 00 00 00 00 {I} 02 04", dropped + "event 4 is no event of object_type 3",
     dropped + "event 4 is no event of object_type 3"},
    {"an event with no id", "0E 00 00 00 00 {I} 02",
     "Error: Trying to read event_sync_data outside of the buffer size. object_index = 3",
     "Error: Trying to read event_sync_data outside of the buffer size. object_index = 3"},
    {"a fast packet about no copy", "0A 00 00 00 00 63 00 00 00 02", "",
     "Error: didnt find inst_for in recive data."},
    {"a destroy of no copy", "0D 00 00 00 00 63 00 00 00 05", "", "Error: didnt find inst_for in recive data."},
};

// One row of the table aimed at one receiver; `host` tells which of the two devices gets the
// message.
struct MalformedAt {
  bool host;
  Malformed m;
};

// gtest needs names that are unique within a suite and made of letters, digits and underscores, so
// the rows must still differ after test::case_name.
std::string malformed_name(const ::testing::TestParamInfo<MalformedAt>& info) {
  return test::case_name((info.param.host ? "at the host " : "at the client ") + info.param.m.name);
}

// A row with an empty line for a side is left out there. "command 2 from a client", for example,
// yields a case at the host and none at the client.
std::vector<MalformedAt> cases_at(bool host) {
  std::vector<MalformedAt> out;
  for (const Malformed& m : malformed)
    if (!(host ? m.at_host : m.at_client).empty()) out.push_back({host, m});
  return out;
}

// Replaces every `key` and returns the text unchanged if there is none, as for lines without {N}.
// The search restarts from the beginning each time, so a `value` that contains its `key` would
// never end.
std::string filled(std::string text, const std::string& key, const std::string& value) {
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key))
    text.replace(at, key.size(), value);
  return text;
}

class LanMalformed : public LanPackets, public ::testing::WithParamInterface<MalformedAt> {};

// The message claims to come from the other device's own player, so it is refused for the row's
// reason and not for a wrong sender.
TEST_P(LanMalformed, LogsOneLineAndChangesNothing) {
  const MalformedAt& p = GetParam();
  LanDevice& to = p.host ? host : client;
  const std::int64_t sender_player = p.host ? client.own_player() : host.own_player();
  // Player id 5 would turn {I} into "05 00 00 00", the four id bytes of the header.
  const std::string message = bytes(filled(p.m.message, "{I}", le32(sender_player)));
  const std::string before = lan_state(to);
  LogCapture log;
  if (p.host)
    to_host(message);
  else
    to_client(message);
  // Only the receiver is pumped, so the sender handles nothing that could add lines to the log.
  pump_rounds({&to}, 2);
  std::string line = filled(p.host ? p.m.at_host : p.m.at_client, "{N}", std::to_string(message.size()));
  line = filled(line, "{S}", std::to_string(p.host ? host_socket() : client_socket()));
  // Comparing the whole list also fails the test on a second line, not just on a missing or
  // different one.
  EXPECT_EQ(log.lines(), std::vector<std::string>{line});
  EXPECT_EQ(lan_state(to), before);
}

// The suites share the table, so a row with a line for both sides runs once for each receiver.
INSTANTIATE_TEST_SUITE_P(AtTheHost, LanMalformed, ::testing::ValuesIn(cases_at(true)), malformed_name);
INSTANTIATE_TEST_SUITE_P(AtTheClient, LanMalformed, ::testing::ValuesIn(cases_at(false)), malformed_name);

TEST_F(LanPackets, AFrameLengthAboveTheLargestClosesTheConnectionAtTheHost) {
  // Read now because host_socket() looks at the first connection, which is gone by the time the
  // lines are compared.
  const int socket = host_socket();
  LogCapture log;
  // The prefix 41 00 is 65 with the low byte first, one above the limit of 64. All 65 bytes
  // follow, so the length itself is the only thing wrong.
  ASSERT_TRUE(client.memory().send_unframed(client_socket(), bytes("41 00") + std::string(65, '\x0A')));
  pump_rounds({&host}, 2);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "network: socket " + std::to_string(socket) +
                                 " sent a message length of 65 bytes (at most 64); the connection is closed",
                             "Player disconnection at socket " + std::to_string(socket),
                         }));
  EXPECT_TRUE(host.c().lan_connections.empty());
  EXPECT_EQ(host.peer_player(), 0);
  // The client learns of the closed connection only from its own network events, so it has to be
  // pumped as well.
  ASSERT_TRUE(pump_until({&host, &client}, [&] { return client.c().Client < 0; }));
}

TEST_F(LanPackets, AFrameLengthAboveTheLargestClosesTheConnectionAtTheClient) {
  const int socket = client_socket();
  LogCapture log;
  ASSERT_TRUE(host.memory().send_unframed(host_socket(), bytes("41 00") + std::string(65, '\x0A')));
  pump_rounds({&client}, 1);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "network: socket " + std::to_string(socket) +
                                 " sent a message length of 65 bytes (at most 64); the connection is closed",
                             "Lost Comms with Server",
                         }));
  // For the client the closed connection is the end of the LAN game: its own player goes too,
  // where the test at the host checks that the peer's player is gone.
  EXPECT_LT(client.c().Client, 0);
  EXPECT_EQ(client.own_player(), 0);
}

// --- reading a table

TEST_F(LanPackets, AFastPacketCutAfterItsFifthValueReadsFiveKeepsTheRestAndIsStamped) {
  const std::int64_t own = client.own_player();
  const std::int64_t mirror = host.peer_player();
  // A whole packet first fills the host's mirror with known values, so that what the cut packet
  // leaves alone can be recognised.
  client.tables(own).fast_sync_data = {10, 200, 0.5, 1, 2, 3, 1, 1, 0, 1};
  send_to_peers(client.c(), client.w(), own, cmd_fast_sync);
  pump_rounds({&client, &host});
  ASSERT_EQ(host.tables(mirror).fast_sync_data, (std::vector<double>{10, 200, 0.5, 1, 2, 3, 1, 1, 0, 1}));

  // Each of the ten values differs from the one sent before, so every position shows whether it
  // was overwritten.
  client.tables(own).fast_sync_data = {11.5, 150.25, 0.75, -1, 4, 6, 0, 0, 1, 0};
  const std::string whole = build_packet(client.c(), own, client.c().Client, cmd_fast_sync, 0);
  ASSERT_EQ(whole.size(), 29u);
  // The test clock is moved by hand. Without this step the stamp checked at the end could be the
  // one left by the first packet.
  host.advance_ms(500);
  LogCapture log;
  // Of the 29 bytes, 24 are kept: the ten of the header and 14 of values, which hold the first
  // five. The five bytes cut off hold the other five values.
  to_host(whole.substr(0, 24));
  pump_rounds({&host}, 1);
  EXPECT_EQ(log.lines(), std::vector<std::string>{
                             "Error: Trying to read fast_sync_data outside of the buffer size. object_index = 3 , "
                             "fast_sync = 5/10 , Buff_size = 24"});
  // The first five values are new and the last five, 3, 1, 1, 0, 1, are still those of the first
  // packet: values are stored as they are read, with no rollback.
  EXPECT_EQ(host.tables(mirror).fast_sync_data, (std::vector<double>{11.5, 150.25, 0.75, -1, 4, 3, 1, 1, 0, 1}));
  // A cut packet still counts as a sign of life from the peer.
  EXPECT_EQ(host.tables(mirror).last_recieved, host.clock().monotonic());
}

TEST_F(LanPackets, EachShortTableHasItsLine) {
  const std::int64_t own = client.own_player();
  // 0B is the slow table's command and 02 the sender's own player, so only the values after these
  // ten bytes are missing.
  const std::string header = bytes("0B 00 00 00 00 " + le32(own) + " 02");
  // What the record held before: a species the check takes.
  host.tables(host.peer_player()).slow_sync_data[1] = 5;
  LogCapture log;
  to_host(header + bytes("22 0C"));  // the slow table's first value and half its second
  to_host(bytes("0C 00 00 00 00 " + le32(own) + " 02 4C"));
  pump_rounds({&client, &host});
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "Error: Trying to read slow_sync_data outside of the buffer size. object_index = 3",
                             "Error: Trying to read setup_sync_data outside of the buffer size. object_index = 3",
                         }));
  // Hex 22 is 34: the one value that arrived whole is kept although the table ended after it.
  EXPECT_EQ(host.tables(host.peer_player()).slow_sync_data[0], 34);
}

// --- routing

TEST_F(LanPackets, AtTheHostAPeersPlayerIsItsConnectionsMirrorWhateverItsId) {
  const std::int64_t mirror = host.peer_player();
  // The id sent is 999, and the host still finds the player, because it goes by the socket the
  // message came in on. The first value, 00 00 20 41, is the float 10 with its low byte first.
  to_host(bytes("0A 00 00 00 00 " + le32(999) + " 02 00 00 20 41 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00"));
  pump_rounds({&client, &host});
  EXPECT_EQ(host.tables(mirror).fast_sync_data[0], 10);
  EXPECT_EQ(host.c().inst_for, double(mirror));
}

TEST_F(LanPackets, AtTheClientTheHostsPlayerIsTheMirrorOfItsOwnersId) {
  const std::int64_t mirror = client.peer_player();
  // Energy 2.5, within the mirror's maximum.
  const std::string body = " 02 00 00 20 40 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00";
  const double before = client.tables(mirror).fast_sync_data[0];
  LogCapture log;
  // A client looks the id up among the host ids of its copies. 999 is not there, so the message is
  // logged and the mirror keeps its value.
  to_client(bytes("0A 00 00 00 00 " + le32(999) + body));
  pump_rounds({&client});
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Error: didnt find inst_for in recive data."});
  EXPECT_EQ(client.tables(mirror).fast_sync_data[0], before);
  // The same values with the id of the host's player are applied, which shows that the id alone
  // made the difference.
  to_client(bytes("0A 00 00 00 00 " + le32(host.own_player()) + body));
  pump_rounds({&client});
  EXPECT_EQ(client.tables(mirror).fast_sync_data[0], 2.5);
}

TEST_F(LanPackets, AMessageWhoseMirrorIsGoneIsAnsweredWithTheLeaveAndClosed) {
  const int socket = host_socket();
  // Removes only the mirror through the battle hook. The connection stays and still refers to it,
  // which is the state that the next message must run into.
  host.c().battle_hooks->remove_peer_player(host.w(), host.peer_player());
  LogCapture log;
  send_to_peers(client.c(), client.w(), client.own_player(), cmd_fast_sync);
  pump_rounds({&client, &host}, 1);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Rejected the player at socket " + std::to_string(socket) +
                                                  ": its player's mirror is gone"});
  EXPECT_TRUE(host.c().lan_connections.empty());
  // The client gives up its connection as well once the host's answer and the closing reach it.
  ASSERT_TRUE(pump_until({&host, &client}, [&] { return client.c().Client < 0; }));
}

TEST_F(LanPackets, AMessageOnASocketWithNoPlayerIsAnsweredAndClosed) {
  // The event is built by hand and given straight to recieved_data, since no device here is
  // connected through socket 77.
  NetEvent e;
  e.type = NetEventType::data;
  e.id = e.socket = 77;
  e.buffer = bytes("0A 00 00 00 00 01 00 00 00 02");
  const std::string before = lan_state(host);
  LogCapture log;
  recieved_data(host.c(), host.w(), e);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Error: a message from socket 77, which has no player here"});
  EXPECT_EQ(lan_state(host), before);
}

TEST_F(LanPackets, AClientKeepsOneMirror) {
  LogCapture log;
  // The id 4242 is not the host player's, so this would need a second mirror. Ten header bytes and
  // 28 zero bytes make the 38 in the log line.
  to_client(bytes("0C 00 00 00 00 " + le32(4242) + " 02") + std::string(28, '\0'));
  pump_rounds({&client});
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Dropped a message of 38 bytes from socket " +
                                                  std::to_string(client_socket()) +
                                                  ": a set-up of a second host player (inst_id 4242); this game "
                                                  "mirrors one"});
  // The client's own player and the one mirror of the host's.
  EXPECT_EQ(client.players(), 2);
}

TEST_F(LanPackets, AClientAnswersTheGreetingRequestWithItsBlock) {
  client.c().mon_stat_id = 9;
  client.sync();
  // Forgets the events of the connecting, so that the answer is the only one left to count below.
  host.seen.clear();
  LogCapture log;
  to_client(bytes("02 00 00 00 00 01 00 00 00 03"));
  pump_rounds({&client, &host});
  ASSERT_EQ(host.seen.size(), 1u);
  // The last two bytes, 09 00, are the mon_stat_id of 9 set above, low byte first.
  EXPECT_EQ(hex(host.seen[0].buffer), "D2 04 65 09 06 00 02 00 02 00 09 00");
  // Greeted already, the host drops it.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Dropped a second greeting from socket " +
                                                  std::to_string(host_socket())});
}

TEST_F(LanPackets, SendingNeedsAPlayerThatTalksThroughASocket) {
  LogCapture log;
  // An unknown sending instance is reported by the result alone; the log below holds just the line
  // of the second call.
  EXPECT_EQ(send_data(client.c(), client.w(), 999999, client.own_player(), cmd_fast_sync), SendResult::no_player);
  // A negative player_id means there is no socket to send through, so the call logs it and returns
  // not_sent.
  client.tables(client.own_player()).player_id = -1;
  EXPECT_EQ(send_data(client.c(), client.w(), client.own_player(), client.own_player(), cmd_fast_sync),
            SendResult::not_sent);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Error: client_inst.player_id = -1, in send data."});
}

// --- copies of the host's objects, through the synchronisation's hook

struct Copy : rt::Object {};

// fake_apply is a plain function without access to the fixture, so it records through this
// pointer. SetUp aims it at the test's own list and TearDown clears it; while it is null nothing
// is recorded.
std::vector<std::string>* applied = nullptr;
// Makes fake_apply return 0, the answer for a table that the battle's side does not accept.
bool refuse = false;

// Records what it is given and, as the battle's side does, keeps what it accepts in the record.
std::int64_t fake_apply(GameState& gs, rt::World& w, const ReceivedTable& t) {
  std::ostringstream o;
  o << "target " << (t.target ? "copy" : "none") << " kind " << t.object_type << " cmd " << t.command << " event "
    << t.event_id << " values";
  for (double v : *t.values) o << " " << v;
  if (applied) applied->push_back(o.str());
  // Comes after the recording, so a refused table still shows up in `calls`, but before anything
  // is created or stored.
  if (refuse) return 0;
  // A table for a known instance goes to that one; only without a target is a new copy made. Its
  // id is returned so that the synchronisation can register it.
  const std::int64_t id = t.target ? t.target : w.create<Copy>(0, 0).id();
  SyncTables& kept = sync_tables_for(gs, id, t.object_type, 0);
  if (t.command == cmd_setup) kept.setup_sync_data = *t.values;
  if (t.command == cmd_fast_sync) kept.fast_sync_data = *t.values;
  if (t.command == cmd_slow_sync) kept.slow_sync_data = *t.values;
  // event_id is -1 for tables that are not events, so it may be used as an index only under this
  // command.
  if (t.command == cmd_event) kept.event_sync_data.at(std::size_t(t.event_id)) = *t.values;
  return id;
}

class LanCopies : public LanPackets {
 protected:
  void SetUp() override {
    LanPackets::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    // Starts from the real hooks and replaces one entry, so finding, counting and removing players
    // keep working. This comes after the base set-up, which connects the pair with the real hooks.
    hooks = *client.c().battle_hooks;
    hooks.apply_received = &fake_apply;
    client.c().battle_hooks = &hooks;
    // The host gets a copy of its own, so a test can change the client's hooks without touching
    // the host's.
    host_hooks = hooks;
    host.c().battle_hooks = &host_hooks;
    applied = &calls;
    refuse = false;
  }
  void TearDown() override { applied = nullptr; }

  // A projectile of the host, registered and sent to the client.
  std::int64_t host_projectile() {
    // Only the host's record is filled here; the tests send the set-up themselves with
    // send_to_peers.
    const std::int64_t id = host.w().create<Copy>(0, 0).id();
    register_sent_instance(host.c(), id, object_type_bullet_obj);
    sync_tables_for(host.c(), id, object_type_bullet_obj, 0).setup_sync_data = {-1, 812, 1, 2, 196, 5, 4, 0.75,
                                                                                 1,  1,   2, 250, 128, 0, 3, 1.5};
    return id;
  }

  BattleHooks hooks, host_hooks;
  std::vector<std::string> calls;
};

TEST_F(LanCopies, ASetUpOfAnUnknownProjectileMakesACopyThatLaterPacketsFind) {
  const std::int64_t shot = host_projectile();
  send_to_peers(host.c(), host.w(), shot, cmd_setup);
  pump_rounds({&host, &client});
  // Target "none" shows that no copy was known yet. The sixteen values arrive as they were
  // registered, fractions such as 0.75 included.
  ASSERT_EQ(calls, std::vector<std::string>{"target none kind 5 cmd 12 event -1 values -1 812 1 2 196 5 4 0.75 1 1 2 "
                                            "250 128 0 3 1.5"});
  const std::int64_t copy = std::int64_t(client.c().new_inst);
  ASSERT_TRUE(client.w().exists(copy));
  // The three lists run in parallel: the same index gives a copy's id, its kind and the host's id
  // for it. The host's player is at index 0 and the projectile at index 1.
  EXPECT_EQ(client.c().sync_slave_inst_list, rt::List({double(client.peer_player()), double(copy)}));
  EXPECT_EQ(client.c().sync_slave_object_index_list, rt::List({object_type_p2, object_type_bullet_obj}));
  EXPECT_EQ(client.c().sync_slave_inst_server_id_list, rt::List({double(host.own_player()), double(shot)}));
  EXPECT_EQ(client.tables(copy).Server_inst_id, double(shot));

  // The same set-up again finds it; another kind with its id does not.
  calls.clear();
  send_to_peers(host.c(), host.w(), shot, cmd_setup);
  LogCapture log;
  to_client(bytes("0A 00 00 00 00 " + le32(shot) + " 04 00 00 00 00 00 00 00 00 00"));
  // Id and kind both match the copy here, so this message adds no line to the log, unlike the
  // destroy of an unknown id in the table above.
  to_client(bytes("0D 00 00 00 00 " + le32(shot) + " 05"));
  pump_rounds({&host, &client});
  EXPECT_EQ(calls, std::vector<std::string>{"target copy kind 5 cmd 12 event -1 values -1 812 1 2 196 5 4 0.75 1 1 2 "
                                            "250 128 0 3 1.5"});
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Error: didnt find inst_for in recive data."});
  // Destroy messages spare battle objects.
  EXPECT_TRUE(client.w().exists(copy));
  EXPECT_EQ(client.c().sync_slave_inst_list.size(), 2u);
}

TEST_F(LanCopies, ARefusedSetUpMakesAndRegistersNothing) {
  refuse = true;
  const std::int64_t shot = host_projectile();
  // Taken after the projectile exists on the host and before its set-up is sent, so only the
  // message can make a difference.
  const std::string before = lan_state(client);
  send_to_peers(host.c(), host.w(), shot, cmd_setup);
  pump_rounds({&host, &client});
  // The hook was asked once and answered 0, after which the client must keep neither a copy nor a
  // record.
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(lan_state(client), before);
}

TEST_F(LanCopies, WithoutTheHookNoCopyIsMade) {
  // Changes the client alone; the host has its own hooks.
  hooks.apply_received = nullptr;
  const std::int64_t shot = host_projectile();
  const std::string before = lan_state(client);
  LogCapture log;
  send_to_peers(host.c(), host.w(), shot, cmd_setup);
  pump_rounds({&host, &client});
  // The 34 bytes are the ten of the header and 24 for the sixteen values.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Dropped a message of 34 bytes from socket " +
                                                  std::to_string(client_socket()) +
                                                  ": no copy of object_type 5 can be made here"});
  EXPECT_EQ(lan_state(client), before);
}

TEST_F(LanCopies, AnEventReachesTheMirrorOfItsSender) {
  const std::int64_t own = client.own_player();
  client.tables(own).event_sync_data[lan_event_give_food] = {34, 10};
  client.tables(own).event_sync_data[lan_event_play_card] = {196, 2, 5, 4};
  // Moves the clock on so that the stamp checked at the end can only come from these events.
  host.advance_ms(250);
  send_to_peers(client.c(), client.w(), own, cmd_event, lan_event_give_food);
  send_to_peers(client.c(), client.w(), own, cmd_event, lan_event_play_card);
  send_to_peers(client.c(), client.w(), own, cmd_event, lan_event_clear_battle);
  pump_rounds({&client, &host});
  // The events arrive in the order they were sent, as kind 3 because the sender's own player is
  // the host's mirror. The last one carries no values, so its list is empty, yet the hook is still
  // called.
  EXPECT_EQ(calls, (std::vector<std::string>{"target copy kind 3 cmd 14 event 0 values 34 10",
                                             "target copy kind 3 cmd 14 event 1 values 196 2 5 4",
                                             "target copy kind 3 cmd 14 event 3 values"}));
  const SyncTables& mirror = host.tables(host.peer_player());
  EXPECT_EQ(mirror.event_sync_data[lan_event_give_food], (std::vector<double>{34, 10}));
  EXPECT_EQ(mirror.last_recieved, host.clock().monotonic());
}

TEST_F(LanCopies, AMirrorWhoseSetUpIsRefusedIsRemoved) {
  // The client leaves and joins again, so the host's player's set-up makes a new mirror.
  disconnect(client.c(), client.w(), 1);
  // The host must have dropped the old connection first, or the wait below could be met by it and
  // not by the new one.
  pump_until({&host, &client}, [&] { return host.c().lan_connections.empty(); });
  // Set before joining again, so the set-up that makes the new mirror is the one refused.
  refuse = true;
  start_client(client.c(), client.w(), host_ip);
  // Waiting for `calls` as well makes sure the hook has been asked; a greeted connection alone
  // does not show that.
  ASSERT_TRUE(pump_until({&host, &client}, [&] {
    return !host.c().lan_connections.empty() && lantest::only_connection(host).greeted && !calls.empty();
  }));
  pump_rounds({&host, &client});
  // No half-made mirror may stay behind: neither the player nor its entry in the list of copies.
  EXPECT_EQ(client.peer_player(), 0);
  EXPECT_TRUE(client.c().sync_slave_inst_list.empty());
}

}  // namespace
}  // namespace vpet
