/*
 * Checks number formatting, the map and grid containers, and the replaceable log sink. Numbers
 * must be written compactly yet read back to the same double. The containers answer bad keys,
 * types and positions with defaults instead of failing.
 */
#include "platform/runtime/ds.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/log.h"

using namespace vpet::rt;

TEST(NumToString, WholeNumbersHaveNoDecimalPointOrExponent) {
  struct Case {
    double d;
    const char* s;
  };
  // 9007199254740993 is 2^53 + 1, which no double can hold; the literal itself becomes 2^53.
  // Negative zero loses its sign.
  for (const Case& c : {Case{12, "12"}, Case{-3, "-3"}, Case{0, "0"}, Case{-0.0, "0"}, Case{1e6, "1000000"},
                        Case{1234567890123.0, "1234567890123"}, Case{9007199254740993.0, "9007199254740992"},
                        Case{1e20, "100000000000000000000"}, Case{1e22, "1e+22"}, Case{0.5, "0.5"},
                        Case{-2.25, "-2.25"}, Case{0.1, "0.1"}, Case{1e-7, "1e-07"},
                        Case{45123.5, "45123.5"}}) {
    EXPECT_EQ(num_to_string(c.d), c.s) << c.s;
  }
  EXPECT_EQ(num_to_string(std::nan("")), "nan");
  EXPECT_EQ(num_to_string(-std::numeric_limits<double>::infinity()), "-inf");
}

TEST(NumToString, EveryFormReadsBackExactly) {
  for (double d : {1.0 / 3, 45123.000011574074, 0.1 + 0.2, 1e-300, 123456.789e10, -7.5e-5, 2.0 / 3 * 1e15}) {
    const std::string s = num_to_string(d);
    double back = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), back);
    ASSERT_EQ(r.ec, std::errc{}) << s;
    // The parser must use up the whole text, or a valid number followed by stray characters would
    // pass.
    EXPECT_EQ(r.ptr, s.data() + s.size()) << s;
    EXPECT_EQ(back, d) << s;
  }
}

TEST(DsMap, ReadsOfAMissingOrMistypedKeyGiveTheDefault) {
  Map m;
  m.set("n", 4.5);
  m.set("t", "text");
  // Too large for 32 bits but exact as a double, so num() must return it unchanged.
  m.set("id", std::int64_t(9000000000));
  m.set("arr", Array{1, "two"});
  EXPECT_EQ(m.num("n"), 4.5);
  EXPECT_EQ(m.num("t", -1), -1);
  EXPECT_EQ(m.num("missing", 7), 7);
  EXPECT_EQ(m.text("t"), "text");
  EXPECT_EQ(m.text("n", "def"), "def");
  EXPECT_EQ(m.num("id"), 9000000000.0);
  ASSERT_NE(m.find("arr"), nullptr);
  ASSERT_EQ(m.find("arr")->array().size(), 2u);
  EXPECT_EQ(m.find("arr")->array()[1].text(), "two");
  EXPECT_TRUE(m.find("n")->array().empty());
  EXPECT_EQ(m.find("arr")->text(), "");
  EXPECT_EQ(m.find("nothing"), nullptr);
  m.erase("n");
  EXPECT_FALSE(m.has("n"));
  // Four keys less the erased one: the reads of missing keys above have added nothing.
  EXPECT_EQ(m.size(), 3u);
}

TEST(DsGrid, ReadsOutsideAreZeroAndWritesOutsideAreIgnored) {
  Grid g(3, 2, 1);
  g.set(2, 1, 5);
  g.set(3, 0, 9);
  g.set(-1, 0, 9);
  g.set(0, 2, 9);
  EXPECT_EQ(g.get(2, 1), 5);
  EXPECT_EQ(g.get(0, 0), 1);
  // With coordinates of 2^30, a cell index worked out in int would overflow, so the bounds test
  // must come first.
  for (auto [x, y] : {std::pair{3, 0}, {-1, 0}, {0, 2}, {0, -1}, {1 << 30, 1 << 30}}) EXPECT_EQ(g.get(x, y), 0);
  g.fill(2);
  EXPECT_EQ(g.get(2, 1), 2);
  Grid bad(-4, 3);
  EXPECT_EQ(bad.width(), 0);
  EXPECT_FALSE(bad.in(0, 0));
}

TEST(Log, SinkReceivesLinesAndHandsBackThePreviousOne) {
  std::vector<std::string> a, b;
  auto prev = vpet::set_log_sink([&](const std::string& s) { a.push_back(s); });
  vpet::log_line("one");
  auto mine = vpet::set_log_sink([&](const std::string& s) { b.push_back(s); });
  vpet::log_line("two");
  // mine holds the sink that fills a, so "three" lands there. Restoring prev at the end matters
  // because both lambdas refer to local vectors.
  vpet::set_log_sink(std::move(mine));
  vpet::log_line("three");
  vpet::set_log_sink(std::move(prev));
  EXPECT_EQ(a, (std::vector<std::string>{"one", "three"}));
  EXPECT_EQ(b, (std::vector<std::string>{"two"}));
}
