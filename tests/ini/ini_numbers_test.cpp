/*
 * Tests how doubles pass through INI text in both directions. Values are written, formatted,
 * parsed again and compared bit for bit, and the exact spelling is checked where a file's text
 * matters. Other tests separate a missing key, which quietly gives the default, from a value that
 * is no number, which gives the default and a log line. The last large piece switches the process
 * to a decimal comma to show that the files do not change with the locale.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cfloat>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "ini_test_support.h"
#include "platform/ini/ini.h"
#include "platform/ini/ini_text.h"
#include "support/case_names.h"

namespace vpet {
namespace {

using testing::LogCapture;

// Goes through the text and not the object in memory, so a test sees just what a saved file would
// hold.
IniFile reparse(const IniFile& ini) { return IniFile::parse(ini.to_text()); }

struct RealCase {
  const char* label;
  double value;
};
void PrintTo(const RealCase& c, std::ostream* os) { *os << c.label; }


class IniExactReals : public ::testing::TestWithParam<RealCase> {};

TEST_P(IniExactReals, ReadBackBitForBitAfterSavingAndParsing) {
  const double v = GetParam().value;
  IniFile ini;
  ini.write_real("beta", "mon_date_birth", v);
  // The default matches no case in the table, so a lost key cannot pass as a correct value.
  const double back = reparse(ini).read_real("beta", "mon_date_birth", -12345.0);
  // Compares the bits as integers, so that no difference is hidden by the rules of floating-point
  // equality.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(v))
      << GetParam().label << ": wrote " << ini.to_text();
}

// The values sit where short formatting loses digits or ranges end: 0.1 + 0.2 needs 17 significant
// digits (0.30000000000000004) to differ from 0.3, and 5e-324 is the smallest double above zero.
// The labels hold spaces and colons, which test names cannot, so they go through case_name.
INSTANTIATE_TEST_SUITE_P(
    Table, IniExactReals,
    ::testing::Values(RealCase{"a tenth", 0.1}, RealCase{"tiny", 1e-300}, RealCase{"smallest subnormal", 5e-324},
                      RealCase{"long fraction", 45678.123456789012}, RealCase{"two to 53 plus one", 9007199254740993.0},
                      RealCase{"two to 53 minus one", 9007199254740991.0},
                      RealCase{"a date at 13:00:15", 46000.5417824074}, RealCase{"a date one step later", 46000.54178240741},
                      RealCase{"sum error", 0.1 + 0.2}, RealCase{"negative fraction", -2.5e-7},
                      RealCase{"largest", DBL_MAX}, RealCase{"smallest normal", DBL_MIN}, RealCase{"huge whole", 1e300},
                      RealCase{"negative whole", -1234567.0}, RealCase{"just below 1e16", 9999999999999998.0},
                      RealCase{"1e16", 1e16}, RealCase{"one third", 1.0 / 3.0}, RealCase{"1e21", 1e21}),
    [](const auto& info) { return vpet::test::case_name(info.param.label); });

// Whole values get no decimal point and no exponent, so 1e15 is written with all 16 digits.
// Negative zero loses its sign.
TEST(IniNumbers, WholeNumbersAreWrittenAsPlainDigits) {
  const struct {
    double v;
    const char* text;
  } cases[] = {{12, "12"},         {0, "0"},         {-0.0, "0"},         {-7, "-7"}, {20, "20"},
               {1000000, "1000000"}, {1e15, "1000000000000000"}, {0.5, "0.5"}, {46000.5, "46000.5"}};
  for (const auto& c : cases) {
    IniFile ini;
    ini.write_real("alpha", "money", c.v);
    EXPECT_EQ(ini.to_text(), std::string("[alpha]\nmoney=") + c.text + "\n") << c.v;
    EXPECT_EQ(ini_format_real(c.v), c.text);
  }
}

TEST(IniNumbers, NegativeZeroReadsBackAsPositiveZero) {
  IniFile ini;
  ini.write_real("alpha", "money", -0.0);
  const double back = reparse(ini).read_real("alpha", "money", 5);
  EXPECT_EQ(back, 0.0);
  // The comparison above holds for -0.0 as well, so the sign has to be checked by itself.
  EXPECT_FALSE(std::signbit(back));
}

// NaN and the infinities have no spelling that reads back as a number, so zero is stored and the
// log names the key.
TEST(IniNumbers, NonFiniteValuesAreWrittenAsZeroWithALogLine) {
  for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity()}) {
    LogCapture log;
    IniFile ini;
    ini.write_real("beta", "mon_stat_hunger", v);
    EXPECT_EQ(ini.to_text(), "[beta]\nmon_stat_hunger=0\n");
    ASSERT_EQ(log.lines().size(), 1u) << v;
    EXPECT_NE(log.lines()[0].find("mon_stat_hunger"), std::string::npos) << log.lines()[0];
  }
}

// The whole value must be a finite decimal number: "12abc" does not read as 12, "1e999" does not
// become infinity, and hexadecimal is refused. An empty value logs a line too, unlike a missing
// key. Blanks inside quotes count, so "12 " in quotes fails, while a bare 7 with blanks around it
// is accepted in the next test.
TEST(IniNumbers, ValuesThatAreNotFiniteNumbersReadAsTheDefault) {
  const char* values[] = {"nan", "NaN", "inf", "-inf", "infinity", "1e999", "-1e999", "12abc", "abc", "1,5",
                          "0x10", "", "+", "--1", " ", "1e", "\"\"", "\"12 \""};
  for (const char* v : values) {
    LogCapture log;
    const IniFile ini = IniFile::parse(std::string("[a]\nk=") + v + "\n");
    EXPECT_EQ(ini.read_real("a", "k", -3.5), -3.5) << v;
    EXPECT_EQ(log.lines().size(), 1u) << v;
  }
}

TEST(IniNumbers, NumbersParseWhateverTheirSpelling) {
  const struct {
    const char* text;
    double v;
  } cases[] = {{"12", 12}, {"12.0", 12}, {"-0", 0}, {"1e3", 1000}, {"1E+3", 1000}, {"+5", 5}, {".5", 0.5},
               {"2.", 2}, {"\"123456789\"", 123456789}, {"  7  ", 7}, {"46000.5417824074", 46000.5417824074}};
  for (const auto& c : cases) {
    LogCapture log;
    const IniFile ini = IniFile::parse(std::string("[a]\nk=") + c.text + "\n");
    EXPECT_EQ(ini.read_real("a", "k", -1), c.v) << c.text;
    EXPECT_TRUE(log.lines().empty()) << c.text;
  }
}

// Switches LC_NUMERIC to a locale whose decimal point is a comma for its
// life: one installed (scripts/setup makes de_DE.UTF-8), else one built
// from the system's locale sources into a temporary folder.
class CommaLocale {
 public:
  CommaLocale() {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string it returned.
    previous_ = current ? current : "C";
    if (use_installed()) return;
    // Without locale sources the object stays inactive and the locale unchanged; the caller must
    // ask active() before relying on the comma.
    if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE")) return;
    folder_ = std::make_unique<testing::TempFolder>();
    const std::string cmd = "localedef -i de_DE -f UTF-8 " + (folder_->path() / "de_DE.UTF-8").string() +
                            " >/dev/null 2>&1";
    // A failing exit status is accepted as long as the locale's folder was written. LOCPATH then
    // tells the C library to look there, and the second use_installed finds it under the first
    // name it tries.
    if (std::system(cmd.c_str()) != 0 && !std::filesystem::exists(folder_->path() / "de_DE.UTF-8")) return;
    ::setenv("LOCPATH", folder_->path().c_str(), 1);
    use_installed();
  }
  // This body runs before the members are destroyed, so the old locale is back and LOCPATH is gone
  // before the temporary folder is removed.
  ~CommaLocale() {
    std::setlocale(LC_NUMERIC, previous_.c_str());
    if (folder_) ::unsetenv("LOCPATH");
  }
  // The locale belongs to the whole process, so a copy would restore it twice.
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool active() const { return active_; }

 private:
  bool use_installed() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
      // A name that is not installed gives null. The decimal point is checked as well, since a
      // locale that loads need not use a comma.
      if (std::setlocale(LC_NUMERIC, name) && std::string(std::localeconv()->decimal_point) == ",") {
        active_ = true;
        return true;
      }
    }
    // A candidate that loaded without a comma would otherwise stay in force.
    std::setlocale(LC_NUMERIC, previous_.c_str());
    return false;
  }

  std::string previous_;
  std::unique_ptr<testing::TempFolder> folder_;
  bool active_ = false;
};

TEST(IniNumbers, ParsingDoesNotDependOnTheLocale) {
  // A locale with a decimal comma must not change what is written or read.
  std::string text;
  // Declared outside the block so that the results outlive CommaLocale and are checked after the
  // old locale is back.
  double back = -1, comma_back = -1;
  char printed[32] = {};
  {
    CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma can be had (scripts/setup makes one)";
    // Proof that the switch worked: printf follows the locale and gives "0,25". Without it the
    // test could pass under a decimal point.
    std::snprintf(printed, sizeof printed, "%g", 0.25);
    IniFile ini;
    ini.write_real("a", "k", 0.25);
    text = ini.to_text();
    back = IniFile::parse(text).read_real("a", "k", -1);
    // Reading "0,25" is expected to log a line, so it is captured here.
    LogCapture log;
    comma_back = IniFile::parse("[a]\nk=0,25\n").read_real("a", "k", -1);
  }
  EXPECT_STREQ(printed, "0,25") << "the locale was in force";
  EXPECT_EQ(text, "[a]\nk=0.25\n");
  EXPECT_EQ(back, 0.25);
  EXPECT_EQ(comma_back, -1) << "a decimal comma is no number in a save";
}

// Covers a missing key in a section that exists, a missing section and a missing text. None is an
// error, since a file need not hold every key.
TEST(IniNumbers, AMissingKeyGivesTheDefaultWithoutALogLine) {
  LogCapture log;
  const IniFile ini = IniFile::parse("[alpha]\nmoney=3\n");
  EXPECT_EQ(ini.read_real("alpha", "pixel", 9), 9);
  EXPECT_EQ(ini.read_real("beta", "money", 8), 8);
  EXPECT_EQ(ini.read_string("alpha", "direct_ip", "127.0.0.1"), "127.0.0.1");
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace vpet
