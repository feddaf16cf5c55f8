#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/headless/scripted_input.h"

namespace vpet {

// The headless tool's input file: one event a line, the step first.
//
//   12 press 288 600        touch 0 goes down (an optional fourth number picks the touch, 0..6)
//   14 move 300 620
//   15 release 300 620
//   40 key backspace        pressed and held for that one step
//   41 keydown left         held until its keyup
//   45 keyup left
//   50 text "Rex \"the\" 2nd"  escapes: \" \\ \n \t
//   60 wheel -1             notches, + up
//   70 tilt 0 0.5 -0.8      gravity in g
//
// Blank lines and lines starting with '#' are skipped, and so is a UTF-8
// byte-order mark at the start; a UTF-16 file is refused.
struct InputScript {
  std::vector<std::pair<std::int64_t, InputEvent>> events;  // in file order
  int error_line = 0;                                       // 0 when the whole file was read
  std::string error;                                        // "line 3: ...", naming what is wrong

  bool ok() const { return error_line == 0; }
  explicit operator bool() const { return ok(); }
};

// Reads the whole file; at the first bad line it stops with the error and no events.
InputScript parse_input_script(std::string_view text);

// A key by its name in input.h ("a", "1", "backspace", "f5"), in any case
// ("Enter" is "enter"). Nothing for an unknown name.
std::optional<Key> parse_key_name(std::string_view name);

}  // namespace vpet
