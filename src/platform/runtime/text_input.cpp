/*
 * Queues text and message requests and works only on the front one: it is edited, laid out, drawn
 * and answered, while the others wait. Typed text and default texts pass through the same UTF-8
 * filter, so the stored text stays whole characters within the byte limit. Input handling edits
 * the front request and tracks which button was pressed. Closing takes the request off the queue
 * and posts its answer to the world. Hit test and drawing both compute the layout afresh from the
 * front request, so the buttons react where they are drawn.
 */
#include "platform/runtime/text_input.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/runtime/world.h"

namespace vpet::rt {

// --- UTF-8

namespace {
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte length of the UTF-8 character at s[i] after checking it, 0 when the
// bytes there are not a valid character (the caller then skips one byte).
std::size_t valid_char(std::string_view s, std::size_t i, std::uint32_t& cp) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  std::size_t len = 0;
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  // The lead byte gives the length and the top bits of the code point. A stray continuation byte
  // or one from 0xF8 up matches no pattern and is refused.
  if ((c & 0xE0) == 0xC0)
    len = 2, cp = c & 0x1F;
  else if ((c & 0xF0) == 0xE0)
    len = 3, cp = c & 0x0F;
  else if ((c & 0xF8) == 0xF0)
    len = 4, cp = c & 0x07;
  else
    return 0;
  // A character cut off by the end of the input is refused before its missing bytes are read.
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const unsigned char b = static_cast<unsigned char>(s[i + k]);
    if (!continuation(b)) return 0;
    // Each continuation byte adds six bits: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
    cp = (cp << 6) | (b & 0x3F);
  }
  // The smallest code point that needs each length. C0 80 decodes to 0 in two bytes, below 0x80,
  // so this overlong form is refused, as are surrogates and values past U+10FFFF.
  static constexpr std::uint32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

bool control_char(std::uint32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// The text without its first character.
std::string_view drop_first_char(std::string_view s) {
  // Starting at 1 drops at least one byte, so a loop that calls this on a non-empty text comes to
  // an end. The min keeps substr in range for an empty view.
  std::size_t i = 1;
  while (i < s.size() && continuation(static_cast<unsigned char>(s[i]))) ++i;
  return s.substr(std::min(i, s.size()));
}
}  // namespace

void append_typed_text(std::string& text, std::string_view typed, std::size_t limit) {
  std::size_t i = 0;
  while (i < typed.size()) {
    std::uint32_t cp = 0;
    const std::size_t len = valid_char(typed, i, cp);
    if (len == 0) {
      // Skipping a single byte lets a valid character right after a broken one still be found.
      ++i;
      continue;
    }
    // Each character is tried on its own, so a shorter one may fit after a longer one was dropped:
    // at 255 of 256 bytes a two-byte character is skipped and a following "a" is still taken.
    if (!control_char(cp) && text.size() + len <= limit) text.append(typed.substr(i, len));
    i += len;
  }
}

void erase_last_character(std::string& text) {
  std::size_t n = text.size();
  while (n > 0 && continuation(static_cast<unsigned char>(text[n - 1]))) --n;
  // The loop stopped just after a byte that starts a character; this takes that byte too. For C3
  // A9, n goes from 2 to 1, then to 0.
  if (n > 0) --n;
  text.resize(n);
}

std::string first_characters(const std::string& text, std::size_t n) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (continuation(static_cast<unsigned char>(text[i]))) continue;
    // True at the start of the character after the first n, so the cut never splits one. For "aéb"
    // and n = 2 it stops at "b", byte 3, and returns "aé".
    if (count++ == n) return text.substr(0, i);
  }
  return text;
}

std::size_t character_count(const std::string& text) {
  std::size_t count = 0;
  for (unsigned char b : text) count += !continuation(b);
  return count;
}

// --- requests

int TextInput::get_string_async(const std::string& title, const std::string& default_text) {
  Request r;
  r.id = next_id_++;
  r.title = title;
  // The default text may come from a save file: it is held to the same rules as typed text.
  append_typed_text(r.text, default_text, max_bytes);
  // Copied after filtering, so a cancelled request also answers with text that keeps the rules.
  r.default_text = r.text;
  // The armed button belongs to the front request; a request that joins behind an open one must
  // not cancel a press in progress.
  if (queue_.empty()) armed_ = none;
  queue_.push_back(std::move(r));
  return queue_.back().id;
}

int TextInput::show_message_async(const std::string& text) {
  Request r;
  r.id = next_id_++;
  r.message = true;
  r.title = text;
  if (queue_.empty()) armed_ = none;
  queue_.push_back(std::move(r));
  return queue_.back().id;
}

const std::string& TextInput::title() const {
  // The returned reference needs something that outlives the call. While a request is open it
  // refers into the queue and is good only until that request closes.
  static const std::string empty;
  return is_open() ? queue_.front().title : empty;
}

const std::string& TextInput::text() const {
  static const std::string empty;
  return is_open() ? queue_.front().text : empty;
}

void TextInput::set_view(double w, double h) {
  // A zero, negative or NaN size leaves both old values in place, so the layout never works with
  // half of a new size.
  if (w > 0 && h > 0) view_w_ = w, view_h_ = h;
}

// Needs an open request. It is moved out before the pop destroys it, and the armed button is
// cleared so that a press made on this request cannot fire a button of the next.
void TextInput::close(bool confirmed) {
  Request r = std::move(queue_.front());
  queue_.pop_front();
  armed_ = none;
  AsyncEvent e;
  e.kind = AsyncKind::dialog;
  e.data.set("id", r.id);
  e.data.set("status", r.message || confirmed ? 1 : 0);
  if (!r.message) e.data.set("result", confirmed ? r.text : r.default_text);
  w_.post_event(std::move(e));
}

// --- input

TextInput::Button TextInput::button_at(double x, double y) const {
  const Layout l = layout();
  if (l.ok.contains(x, y)) return ok;
  // A message's cancel rectangle is all zeros, and contains() includes the edges, so without the
  // message test the point (0, 0) would count as Cancel.
  if (!queue_.front().message && l.cancel.contains(x, y)) return cancel;
  return none;
}

void TextInput::handle_input(InputState& in) {
  if (!is_open()) return;
  // This reference dies when close() pops the request, so nothing below may use it after that.
  Request& r = queue_.front();
  const bool message = r.message;
  if (!message) {
    // Backspace comes first: when both arrive in one step it deletes from the old text, not from
    // what was just typed.
    if (in.key_pressed("backspace")) erase_last_character(r.text);
    append_typed_text(r.text, in.typed, max_bytes);
  }
  Button fired = none;
  const Touch& t = in.touch[0];
  // Press is handled before release, so a tap that begins and ends within one step still fires. A
  // press outside the buttons arms none.
  if (t.pressed) armed_ = button_at(t.x, t.y);
  if (t.released) {
    if (armed_ != none && button_at(t.x, t.y) == armed_) fired = armed_;
    armed_ = none;
  }
  // Confirming is tested first and wins when both kinds of input come in one step. At most one
  // request closes per step.
  if (in.key_pressed("enter") || fired == ok)
    close(true);
  else if (in.key_pressed("escape") || fired == cancel)
    close(message);

  // Modal: the game sees nothing of this step's keys, text, wheel or touches.
  in.pressed.clear();
  // This also runs in the step that closed the request, so the Enter that confirmed it does not
  // reach the game.
  in.held.clear();
  in.typed.clear();
  in.wheel = 0;
  for (Touch& touch : in.touch) touch.held = touch.pressed = touch.released = false;
}

// --- layout and drawing

namespace {
constexpr int font = font_bold_16;
constexpr double pad = 20, field_h = 44, button_w = 140, button_h = 48;
}  // namespace

TextInput::Layout TextInput::layout() const {
  Layout l;
  if (!is_open()) return l;
  const Request& r = queue_.front();
  const TextMetrics& m = w_.gfx.text_metrics();
  // A view 576 wide leaves 536 between the margins, capped to 480, so the panel starts at x = 48.
  const double pw = std::max(200.0, std::min(view_w_ - 2 * pad, 480.0));
  const double pitch = line_pitch(m, font, -1);
  // Everything under the title: 20 + 64 + 48 + 20 = 152 for a text request, 88 for a message.
  const double below = pad + (r.message ? 0 : field_h + pad) + button_h + pad;
  // A long text keeps the buttons on screen: it shows as many lines as fit.
  const double room = std::max(pitch, view_h_ - 2 * pad - pad - below);
  const double lines = double(wrap_text(m, font, r.title, pw - 2 * pad).size());
  // The title's height is cut to whole lines, at least one. With 812 units of room and a pitch of
  // 20, 40 lines or 800 units remain.
  const double th = std::min(lines * pitch, std::max(pitch, std::floor(room / pitch) * pitch));
  const double ph = pad + th + below;
  // The top edge never goes above the margin, even when the panel is taller than the view.
  const double x1 = (view_w_ - pw) / 2, y1 = std::max(pad, (view_h_ - ph) / 2);
  l.panel = {x1, y1, x1 + pw, y1 + ph};
  l.title = {x1 + pad, y1 + pad, x1 + pw - pad, y1 + pad + th};
  double y = l.title.y2 + pad;
  if (!r.message) {
    l.field = {x1 + pad, y, x1 + pw - pad, y + field_h};
    y = l.field.y2 + pad;
  }
  const double cx = x1 + pw / 2;
  if (r.message) {
    l.ok = {cx - button_w / 2, y, cx + button_w / 2, y + button_h};
  } else {
    // The pair sits around the centre with a gap of pad: for cx = 288, OK spans 138 to 278 and
    // Cancel 298 to 438.
    l.ok = {cx - pad / 2 - button_w, y, cx - pad / 2, y + button_h};
    l.cancel = {cx + pad / 2, y, cx + pad / 2 + button_w, y + button_h};
  }
  return l;
}

void TextInput::draw_gui() {
  if (!is_open()) return;
  Graphics& g = w_.gfx;
  const Request& r = queue_.front();
  const Layout l = layout();
  const TextMetrics& m = g.text_metrics();

  // The drawing state is shared with the instances, so it is kept here and put back at the end.
  const Colour colour = g.colour();
  const double alpha = g.alpha();
  const int old_font = g.font();
  const HAlign ha = g.halign();
  const VAlign va = g.valign();

  g.set_font(font);
  g.set_colour(c_black);
  g.set_alpha(0.6);
  g.draw_rectangle(0, 0, view_w_, view_h_, false);
  g.set_alpha(1);
  g.set_colour(c_dkgrey);
  g.draw_rectangle(l.panel.x1, l.panel.y1, l.panel.x2, l.panel.y2, false);
  g.set_colour(c_white);
  g.draw_rectangle(l.panel.x1, l.panel.y1, l.panel.x2, l.panel.y2, true);

  // The title line by line, so that only the lines that fit are drawn.
  g.set_halign(HAlign::center);
  g.set_valign(VAlign::top);
  const double pitch = line_pitch(m, font, -1);
  // The wrap width equals the one layout() measured with, so both get the same lines.
  const auto lines = wrap_text(m, font, r.title, l.title.x2 - l.title.x1);
  const double cx = (l.panel.x1 + l.panel.x2) / 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double ly = l.title.y1 + double(i) * pitch;
    // The half unit absorbs rounding in the sums, which could otherwise drop the last line that
    // fits.
    if (ly + pitch > l.title.y2 + 0.5) break;
    g.draw_text(cx, ly, lines[i]);
  }

  if (!r.message) {
    g.set_colour(c_black);
    g.draw_rectangle(l.field.x1, l.field.y1, l.field.x2, l.field.y2, false);
    g.set_colour(c_silver);
    g.draw_rectangle(l.field.x1, l.field.y1, l.field.x2, l.field.y2, true);
    // Only the end of a long text shows, so the caret stays in the field.
    const double avail = l.field.x2 - l.field.x1 - 24;
    std::string_view shown = r.text;
    while (!shown.empty() && m.text_width(font, std::string(shown)) > avail) shown = drop_first_char(shown);
    const double ty = (l.field.y1 + l.field.y2) / 2;
    g.set_colour(c_white);
    g.set_halign(HAlign::left);
    g.set_valign(VAlign::middle);
    g.draw_text(l.field.x1 + 8, ty, std::string(shown));
    // The caret shows for 30 frames and hides for the next 30.
    if ((w_.frame_count() / 30) % 2 == 0) {
      const double caret_x = l.field.x1 + 10 + m.text_width(font, std::string(shown));
      g.draw_line_width(caret_x, l.field.y1 + 10, caret_x, l.field.y2 - 10, 2);
    }
  }

  auto button = [&](const Rect& b, const std::string& label, Button which) {
    // The pressed button stays dark until the release, even while the touch slides off it.
    g.set_colour(armed_ == which ? c_dkgrey : c_grey);
    g.draw_rectangle(b.x1, b.y1, b.x2, b.y2, false);
    g.set_colour(c_white);
    g.draw_rectangle(b.x1, b.y1, b.x2, b.y2, true);
    g.set_halign(HAlign::center);
    g.set_valign(VAlign::middle);
    g.draw_text((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2, label);
  };
  button(l.ok, "OK", ok);
  if (!r.message) button(l.cancel, "Cancel", cancel);

  g.set_colour(colour);
  g.set_alpha(alpha);
  g.set_font(old_font);
  g.set_halign(ha);
  g.set_valign(va);
}

}  // namespace vpet::rt
