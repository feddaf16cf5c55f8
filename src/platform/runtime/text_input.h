#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "platform/input.h"

namespace vpet::rt {

class World;

// The asynchronous text input and message box, drawn by the game itself as a
// modal overlay over everything else: a veil, a panel with the title, the
// edited text with a caret and the buttons "OK" and "Cancel" (only "OK" for a
// message). While it is open it takes every key, every typed character and
// every touch, so nothing typed into it reaches the game.
//
// Answers arrive as AsyncEvent{kind = dialog} through World::post_event,
// between steps: "id" (the request id), "status" (1 confirmed, 0 cancelled)
// and, for a text request, "result" (the text; on cancel the default text, so
// an answer read "whatever the status" keeps what was there).
//
// Enter or "OK" confirms; Escape or "Cancel" cancels (Escape closes a message
// with status 1, as "OK" would). Backspace deletes the last character.
// Buttons fire when touch 0 is released over the button it was pressed on.
// Requests made while one is open wait their turn.
class TextInput {
 public:
  // At most this many bytes of UTF-8 text; a character that would not fit is dropped whole.
  static constexpr std::size_t max_bytes = 256;

  explicit TextInput(World& w) : w_(w) {}
  TextInput(const TextInput&) = delete;
  TextInput& operator=(const TextInput&) = delete;

  // Request ids start at 1 and grow; both kinds share one sequence.
  int get_string_async(const std::string& title, const std::string& default_text);
  int show_message_async(const std::string& text);

  bool is_open() const { return !queue_.empty(); }
  // The open request: its id, title (or message) and edited text; 0 / "" when closed.
  int open_id() const { return is_open() ? queue_.front().id : 0; }
  const std::string& title() const;
  const std::string& text() const;

  // The size of the GUI view the overlay centres itself in (view units).
  // The layout sets it when the screen turns; 576 x 1024 until then.
  void set_view(double w, double h);

  // Run by the world after the input poll: reads and then swallows the input
  // while a request is open; may close it and post its answer.
  void handle_input(InputState& in);
  // Run by the world after every instance's draw_gui.
  void draw_gui();

  // The overlay's parts, in view units, as they are drawn and hit-tested.
  struct Rect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool contains(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
  };
  struct Layout {
    Rect panel, title, field, ok, cancel;  // field and cancel are empty for a message
  };
  Layout layout() const;

 private:
  struct Request {
    int id = 0;
    bool message = false;
    std::string title;
    std::string text;
    std::string default_text;
  };
  enum Button { none = -1, ok = 0, cancel = 1 };

  void close(bool confirmed);
  Button button_at(double x, double y) const;

  World& w_;
  std::deque<Request> queue_;
  int next_id_ = 1;
  Button armed_ = none;
  double view_w_ = 576, view_h_ = 1024;
};

// Appends typed text to `text`: invalid UTF-8 and control characters
// (U+0000..U+001F, U+007F..U+009F) are dropped, and so is every character
// that would take `text` past `limit` bytes.
void append_typed_text(std::string& text, std::string_view typed, std::size_t limit);
// Removes the last UTF-8 character (all its bytes); nothing for an empty text.
void erase_last_character(std::string& text);
// The first `n` characters of a UTF-8 text (a byte that is not a
// continuation byte starts a character); the whole text when it is shorter.
std::string first_characters(const std::string& text, std::size_t n);
// How many characters a UTF-8 text holds.
std::size_t character_count(const std::string& text);

}  // namespace vpet::rt
