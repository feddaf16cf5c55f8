#pragma once
#include <optional>
#include <string>
#include <string_view>

// How single values are spelled in an INI text.
namespace vpet {

// Shortest text that reads back as exactly `v` (std::to_chars, so never the
// locale's form); whole numbers below 1e16 in plain digits, never with ".0"
// or an exponent; -0 as "0". NaN and infinity,
// which cannot be stored, give "0".
std::string ini_format_real(double v);
// The whole of `s` as a finite number (std::from_chars); nothing for "inf",
// "nan", out-of-range values, empty text or trailing bytes.
std::optional<double> ini_parse_real(std::string_view s);

// Quoted and escaped: \" \\ \n \r \t, and \xHH for every other control byte,
// so the result is one line whatever `s` holds. Bytes from 0x80 up (UTF-8)
// stay as they are.
std::string ini_quote(std::string_view s);
// Reads a value that starts with '"' back to its text. Answers the reason it
// is malformed (no closing quote, an unknown escape, a raw control byte,
// bytes after the closing quote), or nullptr once `out` holds the text.
const char* ini_unquote(std::string_view value, std::string& out);

// True for bytes below 0x20 and DEL.
inline bool ini_is_control(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7f;
}

}  // namespace vpet
