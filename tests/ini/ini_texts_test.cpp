/*
 * Checks IniFile's text format by writing values, printing them with to_text and parsing the
 * result back. The parameterised part sends awkward strings through quoting and escaping; the rest
 * covers which names are accepted, the order of sections and keys, and the input variations that
 * parse tolerates. Round trips compare sections and keys as well as values, since a badly escaped
 * value would show up as an extra line, key or header.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "ini_test_support.h"
#include "platform/ini/ini.h"
#include "support/case_names.h"

namespace vpet {
namespace {

using testing::LogCapture;
using Names = std::vector<std::string>;

struct TextCase {
  const char* label;
  std::string text;
};
// gtest finds this by argument-dependent lookup and prints the label, so raw control bytes stay
// out of the test output.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.label; }


class IniTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(IniTexts, ReadBackExactlyAndNeverAddALineKeyOrSection) {
  const std::string& text = GetParam().text;
  IniFile ini;
  ini.write_real("beta", "mon_stat_id", 4);
  // The text sits between two plain keys, with another section after them, so anything it leaks
  // into the output disturbs a neighbour. Whatever it holds, there must be 4 key lines, 2 headers
  // and 1 blank line, 7 newlines in all.
  ini.write_string("beta", "mon_name_custom", text);
  ini.write_real("beta", "mon_wallpaper", 2);
  ini.write_real("lists", "food_id_list[0]", 1);

  LogCapture log;
  const std::string saved = ini.to_text();
  const IniFile back = IniFile::parse(saved);
  EXPECT_EQ(back.read_string("beta", "mon_name_custom", "?"), text) << saved;
  EXPECT_EQ(back.sections(), (Names{"beta", "lists"})) << saved;
  EXPECT_EQ(back.keys("beta"), (Names{"mon_stat_id", "mon_name_custom", "mon_wallpaper"})) << saved;
  EXPECT_EQ(back.read_real("beta", "mon_wallpaper", -1), 2);
  EXPECT_EQ(back.malformed_lines(), 0u);
  // gtest evaluates the streamed message only when the check fails, so index 0 is read only if a
  // line exists.
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
  // One line per key, one per header and the blank between sections.
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 7);
}

// Strings with a zero byte pass their length: built from the bare literal, the control bytes case
// would stop after 7 of its 11 bytes. The escape lookalike is six plain characters, which must not
// come back as a newline and an A.
INSTANTIATE_TEST_SUITE_P(
    Table, IniTexts,
    ::testing::Values(
        TextCase{"empty", ""}, TextCase{"plain", "Pochi"}, TextCase{"newline", "a\nb"},
        TextCase{"injected section", "x\n[check]\nsave_complete=1"},
        TextCase{"injected crlf key", "x\r\nmon_stat_id=99\r\n"}, TextCase{"brackets", "[beta]"},
        TextCase{"closing bracket", "]"}, TextCase{"equals", "mon_stat_id=7"}, TextCase{"quotes", "say \"hi\""},
        TextCase{"lone quote", "\""}, TextCase{"backslash", "C:\\pets\\"}, TextCase{"escape lookalike", "\\n\\x41"},
        TextCase{"utf8", "Pt\xC3\xA9ro \xE2\x9C\xBF \xF0\x9F\x90\x89"}, TextCase{"tab", "a\tb"},
        TextCase{"control bytes", std::string("\x01\x02\x1b[0m\x7f\0end", 11)},
        TextCase{"only nul", std::string(1, '\0')}, TextCase{"edge spaces", "  spaced  "},
        TextCase{"comment lookalike", "; not a comment"}, TextCase{"hash", "# neither"},
        TextCase{"high bytes", "\x80\xff\xfe"}, TextCase{"ip", "192.168.1.20"}),
    [](const auto& info) { return vpet::test::case_name(info.param.label); });

TEST(IniTexts, AnUnquotedValueReadsAsItStandsTrimmed) {
  const IniFile ini = IniFile::parse("[alpha]\ndirect_ip =  192.168.0.4  \nname=a \"b\" c\nempty=\n");
  EXPECT_EQ(ini.read_string("alpha", "direct_ip", ""), "192.168.0.4");
  EXPECT_EQ(ini.read_string("alpha", "name", ""), "a \"b\" c");
  // A key with nothing after the equals sign still exists, so the fallback x is not used.
  EXPECT_EQ(ini.read_string("alpha", "empty", "x"), "");
}

TEST(IniTexts, AQuotedValueIsUnescaped) {
  // Hex escapes give single bytes: \x41 becomes A and \x0a a newline. The two spaces after the
  // closing quote are not part of the value.
  const IniFile ini = IniFile::parse("[a]\nk=\"x\\\"y\\\\z\\n\\r\\t\\x41\\x7f\\x0a\"  \n");
  EXPECT_EQ(ini.read_string("a", "k", ""), "x\"y\\z\n\r\tA\x7f\n");
}

TEST(IniTexts, AnIdentifierWrittenAsTextReadsBackAsANumber) {
  IniFile ini;
  ini.write_string("beta", "mon_UID", "83472918340");
  // The number is above the 32-bit limit of 4294967295 but well below 2^53, so a double holds it
  // exactly and the comparison can be strict.
  EXPECT_EQ(IniFile::parse(ini.to_text()).read_real("beta", "mon_UID", -1), 83472918340.0);
}

TEST(IniKeys, ArrayAndGridKeysRoundTrip) {
  const Names keys = {"food_amount[12]", "deck[2,15]", "tournament_daily_resault_data[5,0]", "poop_pos_list[0]",
                      "a]b",            "odd[",       "x,y",                               "say\"hi\""};
  IniFile ini;
  for (std::size_t i = 0; i < keys.size(); ++i) ini.write_real("beta", keys[i], static_cast<double>(i));
  const IniFile back = IniFile::parse(ini.to_text());
  EXPECT_EQ(back.keys("beta"), keys);
  EXPECT_EQ(back.sections(), Names{"beta"});
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(back.read_real("beta", keys[i], -1), i) << keys[i];
}

TEST(IniKeys, CaseIsKeptAndKeysCompareExactly) {
  IniFile ini;
  ini.write_real("alpha", "UI_theme", 1);
  ini.write_real("alpha", "ui_theme", 2);
  ini.write_real("Alpha", "UI_theme", 3);
  const IniFile back = IniFile::parse(ini.to_text());
  EXPECT_EQ(back.read_real("alpha", "UI_theme", 0), 1);
  EXPECT_EQ(back.read_real("alpha", "ui_theme", 0), 2);
  EXPECT_EQ(back.read_real("Alpha", "UI_theme", 0), 3);
  EXPECT_EQ(back.read_real("ALPHA", "UI_theme", 0), 0);
  EXPECT_EQ(back.sections(), (Names{"alpha", "Alpha"}));
}

TEST(IniKeys, NamesThatWouldNotReadBackAreRefusedWithALogLine) {
  // A line built from such a name could be trimmed, split, or taken for a comment or header when
  // parsed. Brackets are accepted further on in a key, as in deck[2,15] or a]b, but [x] starts
  // with one. Both write calls refuse the name, hence two log lines per case.
  const struct {
    std::string section, key;
  } cases[] = {{"alpha", ""},      {"alpha", "a=b"},  {"alpha", "[x]"},       {"alpha", ";c"},
               {"alpha", "#c"},    {"alpha", "a\nb"}, {"alpha", "k\r"},       {"alpha", " k"},
               {"alpha", "k "},    {"al\npha", "k"},  {" alpha", "k"},        {"alpha]\n[beta", "k"},
               {"alpha", std::string("k\0", 2)}};
  for (const auto& c : cases) {
    LogCapture log;
    IniFile ini;
    ini.write_real(c.section, c.key, 1);
    ini.write_string(c.section, c.key, "x");
    EXPECT_EQ(ini.to_text(), "") << c.section << "/" << c.key;
    EXPECT_EQ(log.lines().size(), 2u);
    // Some refused names contain line breaks, which must not split a log line in two.
    for (const auto& line : log.lines()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  }
}

TEST(IniOrder, ExistingKeysStayInPlaceAndNewOnesGoToTheEnd) {
  // Parsing drops the comment and evens out the spacing, so legacy = 3 is printed as legacy=3.
  // Keys that nothing here writes are kept, along with their quotes.
  IniFile ini = IniFile::parse(
      "; written by an older version\n"
      "[check]\nsave_complete=1\nsave_inc=41\n\n"
      "[alpha]\nmoney=10\nfuture_key=\"kept\"\nlegacy = 3\n"
      "[extra]\nx=1\n");
  ini.write_real("check", "save_complete", 0);
  ini.write_real("alpha", "money", 250);
  ini.write_real("alpha", "pixel", 7);
  ini.write_real("statistics", "statistics_global[0]", 2);
  EXPECT_EQ(ini.to_text(),
            "[check]\nsave_complete=0\nsave_inc=41\n\n"
            "[alpha]\nmoney=250\nfuture_key=\"kept\"\nlegacy=3\npixel=7\n\n"
            "[extra]\nx=1\n\n"
            "[statistics]\nstatistics_global[0]=2\n");
}

TEST(IniOrder, ADeletedSectionWrittenAgainGoesToTheEndWithoutItsOldKeys) {
  IniFile ini = IniFile::parse(
      "[check]\nsave_complete=1\n[alpha]\nmon_stat_id=3\n[beta]\nmon_pos=0.5\n"
      "[lists]\npoop_pos_list[0]=1\npoop_pos_list[1]=2\npoop_pos_list[2]=3\n[statistics]\nstatistics_monster[0]=1\n");
  EXPECT_TRUE(ini.section_delete("lists"));
  EXPECT_FALSE(ini.section_exists("lists"));
  EXPECT_FALSE(ini.section_delete("lists"));
  // Writing lists again creates a fresh section after statistics. The old entries 1 and 2 must not
  // return, so a shorter list leaves no stale tail.
  ini.write_real("lists", "poop_pos_list[0]", 9);
  EXPECT_EQ(ini.sections(), (Names{"check", "alpha", "beta", "statistics", "lists"}));
  EXPECT_EQ(ini.keys("lists"), Names{"poop_pos_list[0]"});
  const IniFile back = IniFile::parse(ini.to_text());
  EXPECT_EQ(back.read_real("lists", "poop_pos_list[0]", -1), 9);
  EXPECT_EQ(back.read_real("lists", "poop_pos_list[1]", -1), -1);
  EXPECT_EQ(back.read_real("statistics", "statistics_monster[0]", -1), 1);
}

TEST(IniOrder, DeletingAKeyKeepsTheOthersFindable) {
  IniFile ini = IniFile::parse("[a]\nk0=0\nk1=1\nk2=2\nk3=3\n");
  EXPECT_TRUE(ini.key_delete("a", "k1"));
  EXPECT_FALSE(ini.key_delete("a", "k1"));
  EXPECT_FALSE(ini.key_exists("a", "k1"));
  // With k1 gone, k2 and k3 move from places 2 and 3 to 1 and 2. Writing k3 must hit its new
  // place, and k1 written again counts as a new key at the end.
  EXPECT_EQ(ini.read_real("a", "k2", -1), 2);
  EXPECT_EQ(ini.read_real("a", "k3", -1), 3);
  ini.write_real("a", "k3", 30);
  ini.write_real("a", "k1", 10);
  EXPECT_EQ(ini.to_text(), "[a]\nk0=0\nk2=2\nk3=30\nk1=10\n");
}

TEST(IniOrder, EmptySectionsAndKeysBeforeAnyHeaderSurviveASave) {
  IniFile ini = IniFile::parse("top=1\n[empty]\n[a]\nk=2\n");
  EXPECT_EQ(ini.sections(), (Names{"", "empty", "a"}));
  EXPECT_EQ(ini.read_real("", "top", -1), 1);
  EXPECT_EQ(IniFile::parse(ini.to_text()).sections(), (Names{"", "empty", "a"}));

  // A headerless section that is not first needs its header to read back.
  IniFile later;
  later.write_real("a", "k", 1);
  later.write_real("", "top", 2);
  const IniFile back = IniFile::parse(later.to_text());
  EXPECT_EQ(back.read_real("", "top", -1), 2);
  EXPECT_FALSE(back.key_exists("a", "top"));
}

TEST(IniOrder, AHeaderlessKeyThatStartsLikeAByteOrderMarkKeepsItsName) {
  // The literal is split because the d, e and c after \xBF would otherwise be read as further hex
  // digits. In the parsed text a newline comes first, so these bytes are part of the key and no
  // byte order mark; the printed text must not turn them into one.
  const std::string key = "\xEF\xBB\xBF" "deck[0,15]";
  const IniFile ini = IniFile::parse("\n" + key + "=-1\n[a]\nk=1\n");
  ASSERT_EQ(ini.keys(""), Names{key});
  const IniFile back = IniFile::parse(ini.to_text());
  EXPECT_EQ(back.keys(""), Names{key});
  EXPECT_EQ(back.read_real("", key, 0), -1);
}

TEST(IniOrder, RepeatedSectionsMergeAndARepeatedKeyTakesTheLaterValue) {
  LogCapture log;
  // k=3 is on the seventh line. Reopening [a] adds to the first section without a log line; only
  // the repeated key is logged.
  const IniFile ini = IniFile::parse("[a]\nk=1\n[b]\nj=5\n[a]\nm=2\nk=3\n");
  EXPECT_EQ(ini.sections(), (Names{"a", "b"}));
  EXPECT_EQ(ini.keys("a"), (Names{"k", "m"}));
  EXPECT_EQ(ini.read_real("a", "k", -1), 3);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("line 7"), std::string::npos) << log.lines()[0];
}

TEST(IniLines, CrlfSpacesCommentsAndAByteOrderMarkAreAccepted) {
  LogCapture log;
  // The mark at the very start is dropped, the spaces inside the header's brackets are trimmed,
  // and the last line counts without a line break.
  const IniFile ini = IniFile::parse(
      "\xEF\xBB\xBF; comment\r\n# another\r\n  [ alpha ]  \r\n\tmoney = 12 \r\nname=\"Mo\"\r\n\r\n[beta]\r\nx=1");
  EXPECT_EQ(ini.read_real("alpha", "money", -1), 12);
  EXPECT_EQ(ini.read_string("alpha", "name", ""), "Mo");
  EXPECT_EQ(ini.read_real("beta", "x", -1), 1);
  EXPECT_EQ(ini.sections(), (Names{"alpha", "beta"}));
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace vpet
