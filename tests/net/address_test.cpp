// What counts as an IPv4 literal: connects never look a name up.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/network.h"

namespace {

struct AddressCase {
  const char* name;
  // A std::string and not a C string, so that a case can carry a zero byte inside the text.
  std::string text;
  bool valid;
  // Compared only when the text is valid; the other cases leave it empty.
  std::array<std::uint8_t, 4> bytes;
  bool loopback;
};
// GoogleTest finds this by its name and signature and uses it to print a failing case; without it
// the struct would be shown as raw bytes.
void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

class Ipv4Literal : public ::testing::TestWithParam<AddressCase> {};

TEST_P(Ipv4Literal, ParsesOnlyFourDecimalParts) {
  const AddressCase& c = GetParam();
  const auto got = vpet::parse_ipv4(c.text);
  // Stops here on a mismatch, so the optional is read below only when it holds a value.
  ASSERT_EQ(got.has_value(), c.valid);
  if (c.valid) {
    EXPECT_EQ(*got, c.bytes);
  }
  // Takes the text, not the parsed bytes, so it is asked for invalid texts too and has to answer
  // false for them.
  EXPECT_EQ(vpet::is_loopback_ipv4(c.text), c.loopback);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Ipv4Literal,
    ::testing::Values(AddressCase{"Loopback", "127.0.0.1", true, {127, 0, 0, 1}, true},
                      AddressCase{"LoopbackRangeTop", "127.255.255.254", true, {127, 255, 255, 254}, true},
                      AddressCase{"JustBelowLoopback", "126.255.255.255", true, {126, 255, 255, 255}, false},
                      AddressCase{"JustAboveLoopback", "128.0.0.0", true, {128, 0, 0, 0}, false},
                      AddressCase{"Private", "192.168.1.20", true, {192, 168, 1, 20}, false},
                      AddressCase{"Any", "0.0.0.0", true, {0, 0, 0, 0}, false},
                      AddressCase{"Broadcast", "255.255.255.255", true, {255, 255, 255, 255}, false},
                      AddressCase{"PartAbove255", "127.0.0.256", false, {}, false},
                      AddressCase{"ThreeParts", "127.0.1", false, {}, false},
                      AddressCase{"FiveParts", "127.0.0.1.1", false, {}, false},
                      AddressCase{"LeadingZero", "127.0.0.01", false, {}, false},
                      AddressCase{"FourDigits", "1270.0.0.1", false, {}, false},
                      AddressCase{"EmptyPart", "127..0.1", false, {}, false},
                      AddressCase{"TrailingDot", "127.0.0.1.", false, {}, false},
                      AddressCase{"Space", " 127.0.0.1", false, {}, false},
                      AddressCase{"Sign", "+127.0.0.1", false, {}, false},
                      AddressCase{"HostName", "localhost", false, {}, false},
                      AddressCase{"Ipv6", "::1", false, {}, false},
                      AddressCase{"WithPort", "127.0.0.1:6510", false, {}, false},
                      AddressCase{"Empty", "", false, {}, false},
                      AddressCase{"Nul", std::string("127.0.0.1\0", 10), false, {}, false}),
    [](const ::testing::TestParamInfo<AddressCase>& i) { return std::string(i.param.name); });

// Line breaks and other control characters turn into question marks, one for one. Longer texts are
// cut to 64 characters and get three dots: 70 letters come out as 67 characters.
TEST(ShownAddress, KeepsALogLineOneLineAndShort) {
  EXPECT_EQ(vpet::shown_address("127.0.0.1"), "127.0.0.1");
  EXPECT_EQ(vpet::shown_address("a\nb\x7f"), "a?b?");
  EXPECT_EQ(vpet::shown_address(std::string(70, 'h')), std::string(64, 'h') + "...");
}

}  // namespace
