/*
 * Parses a text script of input events, one per line, each starting with the step it belongs to.
 * The main loop cuts out a line, skips blanks and '#' comments, reads the step and hands the
 * remainder to the event parser, which fills in an event or returns an error message. Words are
 * views into the caller's text, so nothing is copied until a value is stored. The first error ends
 * the parse, and the result then holds the message and line number but no events.
 */
#include "platform/headless/input_script.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vpet {

namespace {

// Kept in lower case, because parse_key_name lowers the name before comparing.
constexpr std::array<std::string_view, 12> named_keys = {"backspace", "enter", "escape", "left",  "right", "up",
                                                         "down",      "space", "tab",    "delete", "shift", "ctrl"};

bool is_space(char c) { return c == ' ' || c == '\t'; }

// Splits off the next space-separated word.
std::string_view next_word(std::string_view& rest) {
  // At the end of the line this yields an empty word, which callers take to mean that nothing is
  // left.
  std::size_t i = 0;
  while (i < rest.size() && is_space(rest[i])) ++i;
  std::size_t j = i;
  while (j < rest.size() && !is_space(rest[j])) ++j;
  std::string_view w = rest.substr(i, j - i);
  rest.remove_prefix(j);
  return w;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<double> to_real(std::string_view w) {
  double d = 0;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), d);
  // The whole word must be used up, so "12x" is refused. The finite test is needed because
  // from_chars also accepts "inf" and "nan".
  if (w.empty() || ec != std::errc() || p != w.data() + w.size() || !std::isfinite(d)) return std::nullopt;
  return d;
}

std::optional<std::int64_t> to_whole(std::string_view w) {
  std::int64_t n = 0;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), n);
  // A number too large for 64 bits sets ec and is refused, not clamped.
  if (w.empty() || ec != std::errc() || p != w.data() + w.size()) return std::nullopt;
  return n;
}

// A quoted text with escapes, the whole of `s`; the error is set when it is not one.
std::optional<std::string> unquote(std::string_view s, std::string& error) {
  if (s.size() < 2 || s.front() != '"') {
    error = "the text must be in double quotes";
    return std::nullopt;
  }
  std::string out;
  for (std::size_t i = 1; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"') {
      if (i + 1 != s.size()) {
        error = "unexpected characters after the closing quote";
        return std::nullopt;
      }
      return out;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    // A backslash as the last character has nothing to escape, so it ends in the missing quote
    // error. An escaped quote does not close the text either: "ab\" is unclosed.
    if (++i == s.size()) break;
    switch (s[i]) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      default:
        error = std::string("unknown escape \\") + s[i];
        return std::nullopt;
    }
  }
  error = "the text has no closing quote";
  return std::nullopt;
}

// Reads one event line after its step; returns the error, empty when good.
std::string parse_event(std::string_view rest, InputEvent& e) {
  using T = InputEvent::Type;
  std::string_view name = next_word(rest);
  if (name.empty()) return "the step has no event";

  // Handled before the line is split into words, since spaces inside the quotes belong to the
  // text.
  if (name == "text") {
    std::string error;
    auto t = unquote(trim(rest), error);
    if (!t) return error;
    e.type = T::text;
    e.text = *t;
    return "";
  }

  std::vector<std::string_view> args;
  for (std::string_view w = next_word(rest); !w.empty(); w = next_word(rest)) args.push_back(w);
  // Reads the first n arguments as numbers; n may be at most 3, the size of v. Coordinates not
  // given become 0. Up to optional_whole further arguments are allowed by the count but left for
  // the caller to read.
  auto reals = [&](std::size_t n, std::size_t optional_whole, const char* what) -> std::string {
    if (args.size() < n || args.size() > n + optional_whole) return std::string(name) + " takes " + what;
    std::array<double, 3> v{};
    for (std::size_t i = 0; i < n; ++i) {
      auto d = to_real(args[i]);
      if (!d) return "\"" + std::string(args[i]) + "\" is not a number";
      v[i] = *d;
    }
    e.x = v[0];
    e.y = v[1];
    e.z = v[2];
    return "";
  };

  if (name == "press" || name == "release" || name == "move") {
    e.type = name == "press" ? T::press : name == "release" ? T::release : T::move;
    if (std::string err = reals(2, 1, "X Y and an optional touch number"); !err.empty()) return err;
    if (args.size() == 3) {
      auto t = to_whole(args[2]);
      // The range is tested on the 64-bit value, before the cast to int could cut it down. Without
      // a third argument the event keeps its default touch.
      if (!t || *t < 0 || *t >= max_touches)
        return "touch \"" + std::string(args[2]) + "\" is not 0 to " + std::to_string(max_touches - 1);
      e.touch = int(*t);
    }
    return "";
  }
  if (name == "key" || name == "keydown" || name == "keyup") {
    e.type = name == "key" ? T::key_tap : name == "keydown" ? T::key_down : T::key_up;
    if (args.size() != 1) return std::string(name) + " takes one key name";
    auto k = parse_key_name(args[0]);
    if (!k) return "unknown key \"" + std::string(args[0]) + "\"";
    e.key = *k;
    return "";
  }
  if (name == "wheel") {
    e.type = T::wheel;
    // A wrong number of arguments becomes an empty value, so it gets the same message as a bad or
    // out of range number.
    auto n = args.size() == 1 ? to_whole(args[0]) : std::nullopt;
    if (!n || *n < -1000 || *n > 1000) return "wheel takes a whole number of notches";
    e.notches = int(*n);
    return "";
  }
  if (name == "tilt") {
    e.type = T::tilt;
    return reals(3, 0, "X Y Z");
  }
  return "unknown event \"" + std::string(name) + "\"";
}

}  // namespace

std::optional<Key> parse_key_name(std::string_view name) {
  std::string k;
  for (char c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    // Only visible ASCII is accepted, so a space must be written as "space", and a letter outside
    // ASCII is refused.
    if (u <= 0x20 || u >= 0x7f) return std::nullopt;
    k += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
  }
  if (k.size() == 1) return k;
  for (std::string_view n : named_keys)
    if (k == n) return k;
  // Accepts f1 to f12. A bare "f" has already returned as a letter key, "f01" fails on the leading
  // zero, and "f-1" parses as a number but fails the range test.
  if (k.size() >= 2 && k.size() <= 3 && k[0] == 'f' && k[1] != '0') {
    auto n = to_whole(std::string_view(k).substr(1));
    if (n && *n >= 1 && *n <= 12) return k;
  }
  return std::nullopt;
}

InputScript parse_input_script(std::string_view text) {
  InputScript out;
  // Editors on some systems begin a UTF-8 file with a byte-order mark.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF") {
    out.error_line = 1;
    out.error = "line 1: the file is UTF-16 text; save it as UTF-8";
    return out;
  }
  int line_no = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    std::size_t end = nl == std::string_view::npos ? text.size() : nl;
    std::string_view line = text.substr(pos, end - pos);
    // On a last line without a newline this goes one past the end of the text, which still ends
    // the loop.
    pos = end + 1;
    // Counted before blank lines and comments are skipped, so error messages match the line
    // numbers an editor shows.
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view rest = trim(line);
    if (rest.empty() || rest.front() == '#') continue;

    std::string error;
    std::string_view step_word = next_word(rest);
    auto step = to_whole(step_word);
    InputEvent e;
    if (!step || *step < 0)
      error = "\"" + std::string(step_word) + "\" is not a step number (0 or more)";
    else
      error = parse_event(rest, e);
    if (!error.empty()) {
      out.events.clear();
      out.error_line = line_no;
      out.error = "line " + std::to_string(line_no) + ": " + error;
      return out;
    }
    // Events stay in file order; steps are neither sorted nor checked for going backwards.
    out.events.emplace_back(*step, std::move(e));
  }
  return out;
}

}  // namespace vpet
