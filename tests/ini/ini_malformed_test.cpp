/*
 * Feeds damaged text to the INI parser and checks that one bad line costs no more than it must. A
 * table puts a single bad line between two good keys and compares the values read, the whole text
 * written back and the log. Further tests cover sheer size, a flood of bad lines and pseudo-random
 * bytes. Throughout, parsing must return a usable object, and what to_text writes must parse
 * again.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ini_test_support.h"
#include "platform/ini/ini.h"

namespace vpet {
namespace {

using testing::LogCapture;

// Every case has a good key before the bad line and one after it; the bad
// line is line 3.
struct MalformedCase {
  const char* label;
  // A std::string and not a literal pointer, because some cases hold NUL bytes and others are
  // millions of bytes long.
  std::string bad_line;
  const char* bad_key;           // reads as missing
  const char* after_header = "";  // a header needed before the good key after it
  // A line that is whole but holds no number: kept as this text (so a
  // later save keeps it), missing as a number.
  const char* kept_text = nullptr;
};
// Printing only the label also keeps a case of 3,000,000 bytes out of the test output.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.label; }


class IniMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(IniMalformed, TheBadLineCountsAsMissingIsLoggedAndTheRestStillReads) {
  const MalformedCase& c = GetParam();
  // With an extra header the last good key lands in [b], otherwise it stays in [a].
  const std::string after_section = *c.after_header ? "b" : "a";
  const std::string text = std::string("[a]\nbefore=1\n") + c.bad_line + "\n" + c.after_header + "after=2\n";
  LogCapture log;
  const IniFile ini = IniFile::parse(text, "save3.ini");
  EXPECT_EQ(ini.read_real("a", "before", -1), 1);
  EXPECT_EQ(ini.read_real(after_section, "after", -1), 2);
  // The default of -7 must come back even when the text was kept, as with "12monkeys".
  EXPECT_EQ(ini.read_real("a", c.bad_key, -7), -7);
  // The whole parse: a malformed line is missing as a text too, and nothing else changed.
  const std::string kept = c.kept_text ? std::string(c.bad_key) + "=" + c.kept_text + "\n" : "";
  EXPECT_EQ(ini.key_exists("a", c.bad_key), c.kept_text != nullptr);
  EXPECT_EQ(ini.read_string("a", c.bad_key, "missing"), c.kept_text ? c.kept_text : "missing");
  EXPECT_EQ(ini.to_text(), *c.after_header ? "[a]\nbefore=1\n" + kept + "\n[b]\nafter=2\n"
                                           : "[a]\nbefore=1\n" + kept + "after=2\n");
  ASSERT_FALSE(log.lines().empty());
  EXPECT_TRUE(log.any_contains("save3.ini line 3")) << log.lines()[0];
  // Log lines stay short and single even when the bad line is huge or holds control bytes.
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_LT(line.size(), 400u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, IniMalformed,
    ::testing::Values(
        MalformedCase{"no_equals", "bad just words", "bad"},
        MalformedCase{"unterminated_quote", "bad=\"Pochi", "bad"},
        MalformedCase{"quote_closed_by_escape", "bad=\"Pochi\\\"", "bad"},
        MalformedCase{"bytes_after_quote", "bad=\"Po\"chi", "bad"},
        MalformedCase{"spaced_bytes_after_quote", "bad=\"Po\" chi", "bad"},
        MalformedCase{"quote_after_quote", "bad=\"Po\"\"chi\"", "bad"},
        MalformedCase{"unknown_escape", "bad=\"a\\qb\"", "bad"},
        MalformedCase{"short_hex_escape", "bad=\"a\\x4\"", "bad"},
        MalformedCase{"empty_key", "=5", ""},
        MalformedCase{"unclosed_section", "[unclosed\nbad=5", "bad", "[b]\n"},
        MalformedCase{"binary_bytes", std::string("\x01\xff\x00\x02 bad=3", 10), "bad"},
        MalformedCase{"nul_in_value", std::string("bad=1\0002", 7), "bad"},
        MalformedCase{"lone_carriage_return", "bad=1\r2", "bad"},
        MalformedCase{"huge_line_without_equals", std::string(3'000'000, 'x'), "bad"},
        MalformedCase{"huge_unterminated_text", "bad=\"" + std::string(2'000'000, 'y'), "bad"},
        MalformedCase{"nan", "bad=nan", "bad", "", "nan"}, MalformedCase{"overflow", "bad=1e999", "bad", "", "1e999"},
        MalformedCase{"garbage_number", "bad=12monkeys", "bad", "", "12monkeys"}),
    [](const auto& info) { return std::string(info.param.label); });

// Size alone is no fault: a well-formed value of 1,500,000 bytes is kept whole and logs nothing.
TEST(IniMalformed, AHugeGoodLineReadsBackWhole) {
  const std::string name(1'500'000, 'n');
  LogCapture log;
  const IniFile ini = IniFile::parse("[beta]\nmon_name_custom=\"" + name + "\"\nmon_pos=0.5\n");
  EXPECT_EQ(ini.read_string("beta", "mon_name_custom", ""), name);
  EXPECT_EQ(ini.read_real("beta", "mon_pos", -1), 0.5);
  EXPECT_TRUE(log.lines().empty());
}

TEST(IniMalformed, AFileOfGarbageLogsAFewLinesAndKeepsItsGoodKeys) {
  std::string text = "[a]\n";
  for (int i = 0; i < 5000; ++i) text += "garbage line\n";
  text += "after=2\n";
  LogCapture log;
  const IniFile ini = IniFile::parse(text, "global_save.ini");
  EXPECT_EQ(ini.read_real("a", "after", -1), 2);
  // Every bad line is counted, though the log is capped at a few lines and a note that there were
  // more.
  EXPECT_EQ(ini.malformed_lines(), 5000u);
  EXPECT_GE(log.lines().size(), 2u);
  EXPECT_LE(log.lines().size(), 20u);
  EXPECT_TRUE(log.any_contains("more problems not logged")) << log.lines().back();
}

TEST(IniMalformed, ARandomByteSoupNeverCrashesAndSavesToAFileThatParsesCleanly) {
  // A fixed generator, so a failure repeats.
  std::uint64_t s = 0x9E3779B97F4A7C15ull;
  for (int round = 0; round < 200; ++round) {
    std::string text;
    // Between 0 and 399 bytes, taken from the generator's state as the previous round left it.
    const int n = static_cast<int>(s % 400);
    for (int i = 0; i < n; ++i) {
      s ^= s << 13;
      s ^= s >> 7;
      s ^= s << 17;
      const char pick[] = "[]=\"\\\n\r\t ;#ax0.e-";
      // The low bit chooses between the INI characters above and an arbitrary byte, so that real
      // syntax turns up often. The "- 1" leaves out the literal's closing NUL.
      text += (s & 1) ? pick[(s >> 8) % (sizeof pick - 1)] : static_cast<char>(s >> 16);
    }
    LogCapture log;
    const IniFile ini = IniFile::parse(text);
    // Complaints about the random input are expected; after clearing, only those about the saved
    // text remain.
    log.clear();
    const std::string saved = ini.to_text();
    const IniFile back = IniFile::parse(saved);
    EXPECT_EQ(back.to_text(), saved);
    EXPECT_EQ(back.malformed_lines(), 0u) << saved;
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
    for (const auto& sec : ini.sections()) {
      // The defaults differ on purpose: a key lost in saving would read as "\x01?" on one side and
      // as its real value on the other.
      for (const auto& key : ini.keys(sec)) EXPECT_EQ(back.read_string(sec, key, "\x01?"), ini.read_string(sec, key, ""));
    }
  }
}

}  // namespace
}  // namespace vpet
