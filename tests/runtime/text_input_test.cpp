/*
 * Drives the text entry and message overlay through whole frames of a World. A test opens a
 * request, queues one InputState for each coming frame and runs the frames. It then checks the
 * overlay's text, the dialog event that reaches the game's probe, and whether the probe's step saw
 * any input. Layout tests ask the overlay for its button rectangles instead of relying on fixed
 * positions. The parameterised cases at the end call append_typed_text directly to check its
 * filtering and byte limit.
 */
#include "platform/runtime/text_input.h"

#include <gtest/gtest.h>

#include "runtime/runtime_fakes.h"
#include "support/case_names.h"

using namespace rtfake;
using namespace vpet::rt;

namespace {
using Trace = std::vector<std::string>;

// A game instance that records what input and which dialog answers reach it.
struct Game {
  Rig rig;
  Trace trace;
  Probe* probe = nullptr;
  std::vector<bool> saw_any_input;

  Game() {
    probe = &make_probe(rig.world(), trace, "game");
    // Step runs after the overlay has had its turn, so this records one entry a frame for what is
    // left to the game.
    probe->on_step = [this](Probe& self) {
      const InputState& in = self.world().input;
      bool any = !in.pressed.empty() || !in.held.empty() || !in.typed.empty() || in.wheel != 0;
      // Positions are ignored: a touch counts only while it is pressed, released or held.
      for (const Touch& t : in.touch) any = any || t.pressed || t.released || t.held;
      saw_any_input.push_back(any);
    };
  }
  World& w() { return rig.world(); }
  InputState& next() { return rig.input.next(); }
  void frame() { rig.world().run_frame(); }
  // Null when that answer has not arrived. The pointer goes into the probe's vector, so it may
  // dangle once another event comes in.
  const AsyncEvent* answer(std::size_t i = 0) const {
    return i < probe->events.size() ? &probe->events[i] : nullptr;
  }
  // Describes only the frame in which the finger goes down; the release needs lift() on a later
  // frame, or on the same one for a quick tap.
  static void tap(InputState& in, double x, double y) {
    in.touch[0].pressed = in.touch[0].held = true;
    in.touch[0].x = x, in.touch[0].y = y;
  }
  static void lift(InputState& in, double x, double y) {
    in.touch[0].released = true;
    in.touch[0].x = x, in.touch[0].y = y;
  }
  static double mid_x(const TextInput::Rect& r) { return (r.x1 + r.x2) / 2; }
  static double mid_y(const TextInput::Rect& r) { return (r.y1 + r.y2) / 2; }
};

InputState& keys(InputState& in, std::initializer_list<const char*> pressed, const std::string& typed = "") {
  // A new key press is both pressed and held in its frame. The next queued frame starts empty,
  // which releases it.
  for (const char* k : pressed) in.pressed.insert(k), in.held.insert(k);
  in.typed = typed;
  return in;
}
}  // namespace

TEST(TextInput, OverlaySwallowsEveryKeyTouchAndCharacterWhileOpen) {
  Game g;
  g.w().text_input.get_string_async("Name", "");
  keys(g.next(), {"a", "1", "backspace"}, "a1");
  g.next().wheel = 1;
  Game::tap(g.next(), 5, 5);  // far from the panel's buttons
  g.frame();
  g.frame();
  g.frame();
  // One entry for each frame: the keys, the wheel and the tap were all kept from the game.
  EXPECT_EQ(g.saw_any_input, (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(g.w().text_input.is_open());
  // The keys went to the overlay: the backspace found nothing to delete, then "a1" was typed.
  EXPECT_EQ(g.w().text_input.text(), "a1");
}

TEST(TextInput, EnterConfirmsWithTheTypedTextAndTheRequestId) {
  Game g;
  const int id = g.w().text_input.get_string_async("Name your monster", "Bo");
  keys(g.next(), {}, "b");
  keys(g.next(), {}, "é");
  // Enter takes effect in the third frame, and the frame that closes the overlay is itself still
  // hidden from the game. That is why the expected list has three false entries before the true
  // one.
  keys(g.next(), {"enter"});
  keys(g.next(), {"x"}, "x");  // after the close, keys reach the game again
  for (int i = 0; i < 4; ++i) g.frame();
  ASSERT_EQ(g.probe->events.size(), 1u);
  const AsyncEvent& e = *g.answer();
  EXPECT_EQ(e.kind, AsyncKind::dialog);
  EXPECT_EQ(e.data.num("id"), id);
  EXPECT_EQ(e.data.num("status"), 1);
  EXPECT_EQ(e.data.text("result"), "Bobé");
  EXPECT_EQ(g.saw_any_input, (std::vector<bool>{false, false, false, true}));
  EXPECT_FALSE(g.w().text_input.is_open());
}

TEST(TextInput, TheAnswerArrivesBeforeTheStepsOfTheFrameThatClosedIt) {
  Game g;
  g.w().text_input.get_string_async("t", "");
  keys(g.next(), {"enter"});
  // Drops what creating the probe wrote, so that the first entry comes from the frame under test.
  g.trace.clear();
  g.frame();
  ASSERT_GE(g.trace.size(), 2u);
  EXPECT_EQ(g.trace[0], "game.event");
  EXPECT_EQ(g.trace[1], "game.step");
}

TEST(TextInput, EscapeCancelsAndAnswersTheDefaultText) {
  Game g;
  const int id = g.w().text_input.get_string_async("Host address", "192.168.0.2");
  // Changes the last digit from 2 to 9, so the default text and the edited text differ when escape
  // is pressed.
  keys(g.next(), {"backspace"}, "9");
  keys(g.next(), {"escape"});
  g.frame();
  g.frame();
  ASSERT_NE(g.answer(), nullptr);
  EXPECT_EQ(g.answer()->data.num("id"), id);
  EXPECT_EQ(g.answer()->data.num("status"), 0);
  EXPECT_EQ(g.answer()->data.text("result"), "192.168.0.2");
}

TEST(TextInput, BackspaceRemovesWholeCharacters) {
  Game g;
  // The characters take 1, 2, 3 and 4 bytes in UTF-8, so removing single bytes would leave broken
  // text. The fifth backspace finds an empty text and changes nothing.
  g.w().text_input.get_string_async("t", "aé€😀");
  for (const char* left : {"aé€", "aé", "a", "", ""}) {
    keys(g.next(), {"backspace"});
    g.frame();
    EXPECT_EQ(g.w().text_input.text(), left);
  }
}

TEST(TextInput, ButtonsFireOnReleaseOverTheButtonTheyWerePressedOn) {
  Game g;
  TextInput& ti = g.w().text_input;
  ti.get_string_async("t", "abc");
  const TextInput::Layout l = ti.layout();
  // An empty rectangle would make the taps below meaningless, so the test stops here if either
  // button has no width.
  ASSERT_GT(l.ok.x2, l.ok.x1);
  ASSERT_GT(l.cancel.x2, l.cancel.x1);

  // Pressed on OK, released on Cancel: nothing.
  Game::tap(g.next(), Game::mid_x(l.ok), Game::mid_y(l.ok));
  Game::lift(g.next(), Game::mid_x(l.cancel), Game::mid_y(l.cancel));
  // Pressed outside, released on OK: nothing.
  Game::tap(g.next(), 1, 1);
  Game::lift(g.next(), Game::mid_x(l.ok), Game::mid_y(l.ok));
  for (int i = 0; i < 4; ++i) g.frame();
  EXPECT_TRUE(ti.is_open());
  EXPECT_TRUE(g.probe->events.empty());

  // Pressed and released on Cancel.
  Game::tap(g.next(), Game::mid_x(l.cancel), Game::mid_y(l.cancel));
  // The release may be a little off the press as long as it is over the same button.
  Game::lift(g.next(), Game::mid_x(l.cancel) + 3, Game::mid_y(l.cancel));
  g.frame();
  g.frame();
  ASSERT_NE(g.answer(), nullptr);
  EXPECT_EQ(g.answer()->data.num("status"), 0);
  EXPECT_FALSE(ti.is_open());
  // Six frames have run, and even the taps that hit nothing or ended elsewhere stayed with the
  // overlay.
  EXPECT_EQ(g.saw_any_input, std::vector<bool>(6, false));
}

TEST(TextInput, OkButtonConfirms) {
  Game g;
  TextInput& ti = g.w().text_input;
  ti.get_string_async("t", "abc");
  const TextInput::Layout l = ti.layout();
  // Press and release share one frame, so the overlay must handle the press first to recognise the
  // tap.
  InputState& in = g.next();
  Game::tap(in, Game::mid_x(l.ok), Game::mid_y(l.ok));
  Game::lift(in, Game::mid_x(l.ok), Game::mid_y(l.ok));  // a tap within one step
  g.frame();
  ASSERT_NE(g.answer(), nullptr);
  EXPECT_EQ(g.answer()->data.num("status"), 1);
  EXPECT_EQ(g.answer()->data.text("result"), "abc");
}

TEST(TextInput, MessageHasOnlyOkAndAnswersStatusOne) {
  Game g;
  TextInput& ti = g.w().text_input;
  const int id = ti.show_message_async("Error - cant connect to host");
  const TextInput::Layout l = ti.layout();
  // A button that is not offered has zero width, so no layout space is given to it.
  EXPECT_EQ(l.cancel.x2 - l.cancel.x1, 0);
  g.frame();
  EXPECT_NE(g.rig.canvas.text_index("OK"), -1);
  EXPECT_EQ(g.rig.canvas.text_index("Cancel"), -1);
  EXPECT_NE(g.rig.canvas.text_index("Error - cant connect to host"), -1);

  keys(g.next(), {"a"}, "a");  // typing does nothing to a message
  keys(g.next(), {"escape"});
  g.frame();
  EXPECT_TRUE(ti.is_open());
  g.frame();
  ASSERT_NE(g.answer(), nullptr);
  EXPECT_EQ(g.answer()->data.num("id"), id);
  // Escape on a message counts as OK, unlike in text entry where it answers 0.
  EXPECT_EQ(g.answer()->data.num("status"), 1);
  // A message has no text to return, so the key is absent and not just empty.
  EXPECT_FALSE(g.answer()->data.has("result"));
}

TEST(TextInput, RequestIdsStartAtOneAndQueuedRequestsOpenInTurn) {
  Game g;
  TextInput& ti = g.w().text_input;
  EXPECT_EQ(ti.get_string_async("first", ""), 1);
  EXPECT_EQ(ti.show_message_async("second"), 2);
  EXPECT_EQ(ti.get_string_async("third", ""), 3);
  EXPECT_EQ(ti.open_id(), 1);
  // Each enter closes one request. The next opens within the same frame, so three frames are
  // enough for three requests.
  for (int i = 0; i < 3; ++i) keys(g.next(), {"enter"});
  g.frame();
  EXPECT_EQ(ti.open_id(), 2);
  EXPECT_EQ(ti.title(), "second");
  g.frame();
  g.frame();
  EXPECT_FALSE(ti.is_open());
  ASSERT_EQ(g.probe->events.size(), 3u);
  // Answers come in the order of the requests, with ids 1, 2 and 3.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g.probe->events[std::size_t(i)].data.num("id"), i + 1);
}

TEST(TextInput, OverlayDrawsAfterEveryInstancesGuiInTheBoldFont) {
  Game g;
  g.probe->on_gui = [](Probe& self) { self.world().gfx.draw_text(0, 0, "game gui"); };
  g.w().gfx.set_font(vpet::font_normal_12);
  g.w().text_input.get_string_async("Rename", "Rex");
  g.frame();
  const auto& canvas = g.rig.canvas;
  const int game = canvas.text_index("game gui");
  ASSERT_NE(game, -1);
  for (const char* s : {"Rename", "Rex", "OK", "Cancel"}) {
    const int at = canvas.text_index(s);
    ASSERT_NE(at, -1) << s;
    // The canvas stores calls in drawing order, so a larger index was drawn later and lies on top.
    EXPECT_GT(at, game) << s;
    EXPECT_EQ(canvas.calls[std::size_t(at)].font, vpet::font_bold_16) << s;
  }
  // The overlay leaves the drawing state as it found it.
  EXPECT_EQ(g.w().gfx.font(), vpet::font_normal_12);
}

TEST(TextInput, ClosedOverlayLeavesInputAndDrawingAlone) {
  Game g;
  keys(g.next(), {"enter"}, "x");
  g.frame();
  // With no request open, the same enter that would confirm a dialog goes to the game.
  EXPECT_EQ(g.saw_any_input, (std::vector<bool>{true}));
  EXPECT_EQ(g.rig.canvas.text_index("OK"), -1);
  EXPECT_TRUE(g.probe->events.empty());
}

TEST(TextInput, LongTextKeepsTheButtonsOnScreen) {
  Game g;
  TextInput& ti = g.w().text_input;
  std::string lots;
  // 400 words of 5 bytes are 2000 characters, or 20000 units in the test font, many times the
  // width of the view.
  for (int i = 0; i < 400; ++i) lots += "word ";
  ti.show_message_async(lots);
  const TextInput::Layout l = ti.layout();
  EXPECT_GE(l.ok.y1, 0);
  EXPECT_LE(l.ok.y2, 1024);
  // The message stays open while the view changes, so the layout must follow the new size and not
  // keep the old one.
  ti.set_view(1024, 576);
  const TextInput::Layout wide = ti.layout();
  EXPECT_LE(wide.ok.y2, 576);
  EXPECT_LE(wide.panel.x2, 1024);
}

namespace {
struct TypedCase {
  const char* what;
  std::string before, typed, after;
};
class TypedText : public ::testing::TestWithParam<TypedCase> {};
}  // namespace

TEST_P(TypedText, ControlsAndBrokenUtf8AreDroppedAndTheLimitIsKept) {
  const TypedCase& c = GetParam();
  std::string text = c.before;
  // Appends to whatever text holds, so the limit applies to the old and new bytes together.
  append_typed_text(text, c.typed, TextInput::max_bytes);
  EXPECT_EQ(text, c.after) << c.what;
}

// Literals are split after some hex escapes because a following letter such as b would be read as
// another hex digit. The length 9 covers the eight characters of the first literal and its closing
// zero byte. In the limit case 254 + 3 bytes for € exceed 256, so it is dropped, while the
// one-byte a after it still fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedText,
    ::testing::Values(
        TypedCase{"plain", "ab", "cd", "abcd"},
        TypedCase{"control characters", "", std::string("a\nb\tc\x7f" "d\r", 9) + std::string(1, '\0') + "e",
                  "abcde"},
        TypedCase{"C1 control", "", "a\xc2\x85" "b", "ab"},
        TypedCase{"multi-byte kept", "", "é€😀", "é€😀"},
        TypedCase{"stray and invalid bytes", "", "a\xff" "b\x80" "c", "abc"},
        TypedCase{"overlong slash", "", "a\xc0\xaf" "b", "ab"},
        TypedCase{"surrogate half", "", "a\xed\xa0\x80" "b", "ab"},
        TypedCase{"beyond U+10FFFF", "", "a\xf4\x90\x80\x80" "b", "ab"},
        TypedCase{"truncated at the end", "", "ab\xe2\x82", "ab"},
        TypedCase{"a character that does not fit is dropped whole", std::string(254, 'x'), "€a",
                  std::string(254, 'x') + "a"},
        TypedCase{"full", std::string(256, 'x'), "a", std::string(256, 'x')}),
    [](const auto& info) { return vpet::test::case_name(info.param.what); });

TEST(TextInput, DefaultTextIsCleanedAndLimited) {
  Game g;
  TextInput& ti = g.w().text_input;
  ti.get_string_async("t", std::string(300, 'y') + "\n");
  // The default text passes the same limit as typed text: 300 letters are cut to 256.
  EXPECT_EQ(ti.text(), std::string(256, 'y'));
  keys(g.next(), {}, "z");
  g.frame();
  // The text is already full, so the typed z is ignored.
  EXPECT_EQ(ti.text().size(), 256u);
}
