#pragma once
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

// Names for the cases of a table, so a case's test name is the same in
// every build and `ctest -R` finds it again. A name may hold only letters,
// digits and '_'.
namespace vpet::test {

// Letters and digits kept, every other run of characters one '_'; "case"
// for a text with neither.
inline std::string case_name(std::string_view text) {
  std::string out;
  bool gap = false;
  for (char c : text) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!keep) {
      gap = !out.empty();
      continue;
    }
    if (gap) out += '_';
    gap = false;
    out += c;
  }
  return out.empty() ? "case" : out;
}

// A number as part of a name, in its shortest exact form: "3", "minus1",
// "2p5", "1e300", "1em300", "nan", "inf", "minusinf".
inline std::string case_number(double v) {
  if (std::isnan(v)) return "nan";
  std::string out = std::signbit(v) && v != 0 ? "minus" : "";
  if (std::isinf(v)) return out + "inf";
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v));
  for (const char* p = buf; p != r.ptr; ++p) {
    if (*p == '.') out += 'p';
    else if (*p == '-') out += 'm';
    else if (*p != '+') out += *p;
  }
  return out;
}

// The table's place of the case and its text, for texts that may name two
// cases alike once reduced to a name.
inline std::string indexed_case_name(std::size_t index, std::string_view text) {
  return std::to_string(index) + "_" + case_name(text);
}

}  // namespace vpet::test
