/*
 * Turns packet bytes into spaced hex text and back, so that tests can write and compare messages
 * in readable form.
 */
#pragma once
#include <string>
#include <string_view>

namespace vpet::lantest {

// "0C 07 00" <-> the bytes, so packets compare as a reader checks them.
inline std::string hex(std::string_view bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (char c : bytes) {
    // Where char is signed, a byte such as FF is negative and would index before `digits`.
    const auto u = static_cast<unsigned char>(c);
    if (!out.empty()) out += ' ';
    out += digits[u >> 4];
    out += digits[u & 15];
  }
  return out;
}

// A u32 as it travels: "05 00 00 00".
inline std::string le32(unsigned long long v) {
  std::string b;
  for (int i = 0; i < 4; ++i) b.push_back(char((v >> (8 * i)) & 0xff));
  return hex(b);
}

// Pairs digits high half first: "1A" gives 1 * 16 + 10 = 26. Other characters are skipped, and an
// unpaired last digit is dropped.
inline std::string bytes(std::string_view hex_text) {
  std::string out;
  int high = -1;
  for (char c : hex_text) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    if (v < 0) continue;
    if (high < 0) {
      high = v;
    } else {
      out.push_back(char(high * 16 + v));
      high = -1;
    }
  }
  return out;
}

}  // namespace vpet::lantest
