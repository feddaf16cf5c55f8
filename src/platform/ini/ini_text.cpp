/*
 * Converts single values between memory and INI text. Numbers use to_chars and from_chars, which
 * ignore the locale and give the same double back. ini_quote and ini_unquote are a pair: each
 * escape written by the first has to be understood by the second.
 */
#include "platform/ini/ini_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace vpet {

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string ini_format_real(double v) {
  // Negative zero equals 0 too, so it loses its sign here.
  if (!std::isfinite(v) || v == 0) return "0";
  char buf[64];
  // The shortest form of a whole number can be "1e+06"; money and counters
  // read better as "1000000", at the same exactness.
  const bool whole = std::fabs(v) < 1e16 && std::trunc(v) == v;
  // Below 1e16 a whole number has at most 16 digits and a sign, so the fixed form fits the buffer
  // easily.
  const auto r = whole ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                       : std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::optional<double> ini_parse_real(std::string_view s) {
  // A hand-edited "+5" means 5; from_chars alone refuses the sign.
  if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  double v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // The end pointer check refuses trailing characters, so "12abc" is not read as 12.
  if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) return std::nullopt;
  // from_chars accepts "inf" and "nan" as numbers, so they have to be refused separately.
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::string ini_quote(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(s.size() + 2);
  out += '"';
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (ini_is_control(c)) {
          // Plain char may be signed, and a negative value would give a bad index into kHex. Byte
          // 0x1F splits into 1 and 15 and is written as \x1F.
          const auto u = static_cast<unsigned char>(c);
          out += "\\x";
          out += kHex[u >> 4];
          out += kHex[u & 0xf];
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

// Returns null on success, otherwise the problem as fixed text. After a failure, out may hold the
// part decoded so far.
const char* ini_unquote(std::string_view value, std::string& out) {
  out.clear();
  if (value.empty() || value.front() != '"') return "the text does not start with a quote";
  std::size_t i = 1;
  for (;;) {
    if (i >= value.size()) return "the text has no closing quote";
    const char c = value[i];
    if (c == '"') break;
    if (c == '\\') {
      if (i + 1 >= value.size()) return "the text has no closing quote";
      const char e = value[i + 1];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'x': {
          const int hi = i + 2 < value.size() ? hex_digit(value[i + 2]) : -1;
          const int lo = i + 3 < value.size() ? hex_digit(value[i + 3]) : -1;
          if (hi < 0 || lo < 0) return "the text has a \\x escape without two hex digits";
          out += static_cast<char>(hi * 16 + lo);
          // A \x escape is four characters long: two are skipped here and two below. For \x41 the
          // digits give 4 * 16 + 1 = 65, the letter A.
          i += 2;
          break;
        }
        default: return "the text has an unknown escape";
      }
      i += 2;
      continue;
    }
    if (ini_is_control(c) && c != '\t') return "the text holds a raw control byte";
    out += c;
    ++i;
  }
  // Only blanks may follow the closing quote; an unescaped quote inside the text therefore fails
  // instead of silently cutting it short.
  for (std::size_t j = i + 1; j < value.size(); ++j) {
    if (value[j] != ' ' && value[j] != '\t') return "there are bytes after the closing quote";
  }
  return nullptr;
}

}  // namespace vpet
