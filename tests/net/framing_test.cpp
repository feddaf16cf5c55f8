// The framing of a connection's stream: what is cut into messages, what
// closes the connection, and when a send is refused.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "net/net_events.h"
#include "platform/net_framing.h"

using vpet::FramedStream;
using nettest::frame;
using vpet::NetSettings;

namespace {

std::string bytes(std::size_t n, char c = 'x') { return std::string(n, c); }

// `left` is compared only when no length was too long, so the closing cases put 0 there without it
// being checked.
struct ReadCase {
  const char* name;
  std::vector<std::string> reads;  // what arrives, read by read
  std::vector<std::string> messages;
  bool too_long;
  std::size_t left;  // bytes still short of a message
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class FramingReads : public ::testing::TestWithParam<ReadCase> {};

// take() adds to `got`, so messages from earlier reads stay in front and the whole list is
// compared once at the end. A too-long length ends the loop, yet messages cut before it still
// count, like "a" in OneAboveTheLargestCloses.
TEST_P(FramingReads, CutsTheStreamIntoItsMessages) {
  const ReadCase& c = GetParam();
  NetSettings s;
  FramedStream f(s);
  std::vector<std::string> got;
  FramedStream::Taken t = FramedStream::Taken::ok;
  for (const std::string& r : c.reads) {
    f.received(r.data(), r.size());
    t = f.take(256, got);
    if (t == FramedStream::Taken::too_long) break;
  }
  EXPECT_EQ(got, c.messages);
  EXPECT_EQ(t == FramedStream::Taken::too_long, c.too_long);
  if (!c.too_long) {
    EXPECT_EQ(f.partial(), c.left);
  }
}

// A frame is a two-byte length, low byte first, then the body: `ab` is 02 00 'a' 'b'. Cutting it
// after 3 bytes splits the body, after 1 byte the length.
const std::string ab = frame("ab");
const std::string m64 = frame(bytes(64, 'q'));

// SeveralAndAPart leaves 3 because partial() counts the bytes held, here 02 00 'b', not the one
// still to come. 01 01 reads as 257; with the high byte ignored it would be 1 and a message would
// come out. Literals with a zero byte are given their size, since a string built from the bare
// literal would end at the zero.
INSTANTIATE_TEST_SUITE_P(
    Reads, FramingReads,
    ::testing::Values(
        ReadCase{"OneWhole", {frame("hello")}, {"hello"}, false, 0},
        ReadCase{"SplitInsideTheBody", {ab.substr(0, 3), ab.substr(3)}, {"ab"}, false, 0},
        ReadCase{"SplitInsideTheLength", {ab.substr(0, 1), ab.substr(1)}, {"ab"}, false, 0},
        ReadCase{"ByteByByte", {"\x03", std::string(1, '\0'), "x", "y", "z"}, {"xyz"}, false, 0},
        ReadCase{"SeveralInOneRead", {frame("a") + frame("bc") + frame("def")}, {"a", "bc", "def"}, false, 0},
        ReadCase{"SeveralAndAPart", {frame("a") + frame("bc").substr(0, 3)}, {"a"}, false, 3},
        ReadCase{"ZeroLength", {frame("") + frame("z")}, {"", "z"}, false, 0},
        ReadCase{"LargestFits", {m64}, {bytes(64, 'q')}, false, 0},
        ReadCase{"OneAboveTheLargestCloses", {frame("a") + frame(bytes(65)) + frame("b")}, {"a"}, true, 0},
        ReadCase{"HighByteOfTheLengthCounts", {std::string("\x01\x01", 2) + bytes(257)}, {}, true, 0},
        ReadCase{"BadLengthSeenBeforeItsBody", {std::string("\x41\x00", 2)}, {}, true, 0}),
    [](const ::testing::TestParamInfo<ReadCase>& i) { return std::string(i.param.name); });

TEST(Framing, ABadLengthIsReportedWithItsValue) {
  NetSettings s;
  FramedStream f(s);
  const std::string bad = frame(bytes(65));
  f.received(bad.data(), bad.size());
  std::vector<std::string> got;
  // has_message() is true for a bad length too, so a caller that asks before taking still gets to
  // take() and learns of it.
  EXPECT_TRUE(f.has_message());
  EXPECT_EQ(f.take(256, got), FramedStream::Taken::too_long);
  EXPECT_EQ(f.bad_length(), 65u);
}

// 300 messages against a limit of 256 leave 44 for the second take. Reaching the limit is no
// error: take() answers ok, and has_message() tells that more is ready.
TEST(Framing, TakesAtMostTheLimitAndKeepsTheRestInOrder) {
  NetSettings s;
  FramedStream f(s);
  std::string all;
  for (int i = 0; i < 300; ++i) all += frame(std::to_string(i));
  f.received(all.data(), all.size());
  std::vector<std::string> first, second;
  ASSERT_EQ(f.take(256, first), FramedStream::Taken::ok);
  ASSERT_EQ(first.size(), 256u);
  EXPECT_EQ(first.front(), "0");
  EXPECT_EQ(first.back(), "255");
  EXPECT_TRUE(f.has_message());
  ASSERT_EQ(f.take(256, second), FramedStream::Taken::ok);
  ASSERT_EQ(second.size(), 44u);
  EXPECT_EQ(second.front(), "256");
  EXPECT_EQ(second.back(), "299");
  EXPECT_FALSE(f.has_message());
  EXPECT_EQ(f.partial(), 0u);
}

TEST(Framing, InputRoomHoldsOnePollOfTheLargestMessages) {
  NetSettings s;
  FramedStream f(s);
  // 256 messages of 64 bytes, each with its two length bytes: 16896. Room is counted in raw bytes
  // received, with no take() in between.
  const std::size_t cap = 256 * 66;
  EXPECT_EQ(f.input_room(), cap);
  const std::string some = bytes(cap - 1, '\0');
  f.received(some.data(), some.size());
  EXPECT_EQ(f.input_room(), 1u);
  f.received("x", 1);
  EXPECT_EQ(f.input_room(), 0u);
}

TEST(Framing, QueuedMessagesGoOutWithALittleEndianLength) {
  NetSettings s;
  // 258 is 0x0102, whose two length bytes differ, so a swapped order would show. The default
  // largest message of 64 would refuse it.
  s.max_message = 300;
  FramedStream f(s);
  ASSERT_EQ(f.queue("hi", 0), FramedStream::Queued::ok);
  ASSERT_EQ(f.queue(bytes(258, 'z'), 0), FramedStream::Queued::ok);
  ASSERT_EQ(f.queue("", 0), FramedStream::Queued::ok);
  const std::string want = std::string("\x02\x00hi", 4) + std::string("\x02\x01", 2) + bytes(258, 'z') +
                           std::string("\x00\x00", 2);
  EXPECT_EQ(std::string(f.unsent_data(), f.unsent()), want);
  // Three sent bytes end inside the first message, so what remains starts at its 'i'.
  f.sent(3, 0);
  EXPECT_EQ(std::string(f.unsent_data(), f.unsent()), want.substr(3));
}

TEST(Framing, AMessageAboveTheLargestIsNotQueued) {
  NetSettings s;
  FramedStream f(s);
  EXPECT_EQ(f.queue(bytes(64), 0), FramedStream::Queued::ok);
  EXPECT_EQ(f.queue(bytes(65), 0), FramedStream::Queued::too_long);
  EXPECT_EQ(f.unsent(), 66u);
}

TEST(Framing, UnsentBytesMayReachTheLimitButNotPassIt) {
  NetSettings s;
  FramedStream f(s);
  // 992 frames of 66 bytes, then one of 64: exactly 65536 unsent.
  for (int i = 0; i < 992; ++i) ASSERT_EQ(f.queue(bytes(64), 0), FramedStream::Queued::ok);
  ASSERT_EQ(f.queue(bytes(62), 0), FramedStream::Queued::ok);
  EXPECT_EQ(f.unsent(), 65536u);
  // A zero-length message still costs its two length bytes, and 65538 would pass the limit.
  EXPECT_EQ(f.queue("", 0), FramedStream::Queued::full);
  EXPECT_EQ(f.unsent(), 65536u);
  // Two bytes going out make room for exactly a zero-length message.
  f.sent(2, 0);
  EXPECT_EQ(f.queue("", 0), FramedStream::Queued::ok);
  EXPECT_EQ(f.queue("", 0), FramedStream::Queued::full);
}

TEST(Framing, OutputThatDoesNotMoveForTheServerTimeOutRefusesMore) {
  NetSettings s;
  FramedStream f(s);
  const double t0 = 100.0;
  ASSERT_EQ(f.queue("a", t0), FramedStream::Queued::ok);
  // The wait runs from t0, when the output stopped being empty. Queueing "b" does not restart it,
  // or a busy sender would not notice that its output is stuck.
  EXPECT_EQ(f.queue("b", t0 + 2.999), FramedStream::Queued::ok);
  EXPECT_FALSE(f.stalled(t0 + 2.999));
  EXPECT_TRUE(f.stalled(t0 + 3.0));
  EXPECT_EQ(f.queue("c", t0 + 3.0), FramedStream::Queued::stalled);
  // One byte going out restarts the wait.
  f.sent(1, t0 + 5.0);
  EXPECT_EQ(f.queue("c", t0 + 7.999), FramedStream::Queued::ok);
  EXPECT_EQ(f.queue("d", t0 + 8.0), FramedStream::Queued::stalled);
}

TEST(Framing, AnEmptyOutputNeverStallsAndItsWaitStartsAtTheNextMessage) {
  NetSettings s;
  s.server_timeout_ms = 500;
  FramedStream f(s);
  ASSERT_EQ(f.queue("a", 0), FramedStream::Queued::ok);
  // With all of it gone there is no wait to measure, so a minute of silence is no stall. The wait
  // for "b" starts at 60 and ends at 60.5.
  f.sent(f.unsent(), 0.1);
  EXPECT_FALSE(f.stalled(60));
  ASSERT_EQ(f.queue("b", 60), FramedStream::Queued::ok);
  EXPECT_FALSE(f.stalled(60.499));
  EXPECT_TRUE(f.stalled(60.5));
}

}  // namespace
