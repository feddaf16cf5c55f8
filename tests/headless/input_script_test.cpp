/*
 * Tests the text format for scripted input, from parsing to playback. parse_input_script turns
 * each line into a step number and an event, skipping blank lines and comments, or gives an error
 * with its line and no events at all. Key names go through parse_key_name, which is also tested
 * alone. A parsed script is loaded into ScriptedInput, and each poll then moves the InputState on
 * by one step.
 */
#include "platform/headless/input_script.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

namespace vpet {
namespace {

using T = InputEvent::Type;

// The sample mixes in a comment, an empty line, leading spaces and a CRLF ending, none of which
// may produce an event or an error. Eleven events are left.
TEST(InputScript, ReadsEveryKindOfEvent) {
  const char* text =
      "# a comment\n"
      "0 press 288 600\r\n"
      "\n"
      "  2 move 300.5 -4\n"
      "3 release 300 620 2\n"
      "40 key Backspace\n"
      "41 keydown left\n"
      "45 keyup f12\n"
      "50 text \"Rex \\\"the\\\" 2nd\\n\"\n"
      "51 text \"\"\n"
      "60 wheel -1\n"
      "70 tilt 0 0.5 -0.8\n"
      "5 press 1 1\n";
  InputScript s = parse_input_script(text);
  ASSERT_TRUE(s.ok()) << s.error;
  ASSERT_EQ(s.events.size(), 11u);
  // Each entry is a pair of step and event; this reaches the event.
  auto at = [&](std::size_t i) -> const InputEvent& { return s.events[i].second; };
  EXPECT_EQ(s.events[0].first, 0);
  EXPECT_EQ(at(0).type, T::press);
  EXPECT_EQ(at(0).x, 288);
  EXPECT_EQ(at(0).y, 600);
  // The touch number is optional and falls back to 0; the release line gives it as a third number,
  // 2.
  EXPECT_EQ(at(0).touch, 0);
  EXPECT_EQ(at(1).type, T::move);
  EXPECT_EQ(at(1).x, 300.5);
  EXPECT_EQ(at(1).y, -4);
  EXPECT_EQ(at(2).type, T::release);
  EXPECT_EQ(at(2).touch, 2);
  EXPECT_EQ(at(3).type, T::key_tap);
  // Key names are stored in lower case, whatever the script uses.
  EXPECT_EQ(at(3).key, "backspace");
  EXPECT_EQ(at(4).type, T::key_down);
  EXPECT_EQ(at(5).type, T::key_up);
  EXPECT_EQ(at(5).key, "f12");
  EXPECT_EQ(at(6).type, T::text);
  // The quotes around the text are dropped and the escapes decoded, so \n in the script becomes a
  // real newline.
  EXPECT_EQ(at(6).text, "Rex \"the\" 2nd\n");
  EXPECT_EQ(at(7).text, "");
  EXPECT_EQ(at(8).notches, -1);
  EXPECT_EQ(at(9).type, T::tilt);
  EXPECT_EQ(at(9).z, -0.8);
  // File order is kept; the queue sorts by step.
  EXPECT_EQ(s.events[10].first, 5);
}

// The record-reset key is Shift held with Delete pressed; the theme key is Ctrl.
TEST(InputScript, ShiftAndCtrlAreKeys) {
  const InputScript s = parse_input_script("1 keydown Shift\n2 key delete\n3 keyup shift\n4 key CTRL\n");
  ASSERT_TRUE(s.ok()) << s.error;
  ASSERT_EQ(s.events.size(), 4u);
  EXPECT_EQ(s.events[0].second.key, "shift");
  EXPECT_EQ(s.events[1].second.key, "delete");
  EXPECT_EQ(s.events[2].second.key, "shift");
  EXPECT_EQ(s.events[3].second.key, "ctrl");
}

// A script without events is valid, not an error.
TEST(InputScript, EmptyFileHasNoEvents) {
  EXPECT_TRUE(parse_input_script("").ok());
  EXPECT_TRUE(parse_input_script("\n\n# nothing\n").events.empty());
}

TEST(InputScript, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  // The literal is split after the mark because a hex escape takes in as many hex digits as
  // follow, and would swallow the step number 3.
  const InputScript s = parse_input_script("\xEF\xBB\xBF" "3 press 10 20\n4 release 10 20\n");
  ASSERT_TRUE(s.ok()) << s.error;
  ASSERT_EQ(s.events.size(), 2u);
  EXPECT_EQ(s.events[0].first, 3);
  EXPECT_EQ(s.events[0].second.type, InputEvent::Type::press);
  EXPECT_EQ(s.events[0].second.x, 10);
  EXPECT_EQ(s.events[0].second.y, 20);
  EXPECT_EQ(s.events[1].first, 4);
  EXPECT_EQ(s.events[1].second.type, InputEvent::Type::release);
  // Only at the start: the same bytes later are no step number.
  EXPECT_EQ(parse_input_script("3 press 1 1\n\xEF\xBB\xBF" "4 press 1 1\n").error_line, 2);
}

struct BadCase {
  const char* name;
  const char* text;
  int line;
  const char* says;
};

class InputScriptErrors : public ::testing::TestWithParam<BadCase> {};

// The message must name the line as well as the fault. No events may be left even when earlier
// lines were good, as in the first case, so half a script cannot be played by mistake.
TEST_P(InputScriptErrors, NameTheLineAndTheFault) {
  InputScript s = parse_input_script(GetParam().text);
  EXPECT_FALSE(s.ok());
  EXPECT_EQ(s.error_line, GetParam().line);
  EXPECT_NE(s.error.find("line " + std::to_string(GetParam().line) + ":"), std::string::npos) << s.error;
  EXPECT_NE(s.error.find(GetParam().says), std::string::npos) << s.error;
  EXPECT_TRUE(s.events.empty());
}

// Numbers must be used up to their last character, so "3a" and "1e" fail, and "inf" is refused
// although common parsers read it. The UTF-16 texts are passed as C strings and end at their first
// zero byte, so the byte order mark alone has to give them away.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptErrors,
    ::testing::Values(BadCase{"unknown_event", "0 press 1 1\n1 jump 2 2\n", 2, "unknown event \"jump\""},
                      BadCase{"step_not_a_number", "x press 1 1\n", 1, "not a step number"},
                      BadCase{"negative_step", "-3 press 1 1\n", 1, "not a step number"},
                      BadCase{"step_with_junk", "3a press 1 1\n", 1, "not a step number"},
                      BadCase{"no_event", "# c\n\n7\n", 3, "no event"},
                      BadCase{"missing_y", "0 press 10\n", 1, "press takes X Y"},
                      BadCase{"too_many_numbers", "0 move 1 2 3 4\n", 1, "move takes X Y"},
                      BadCase{"bad_number", "0 release 1 1e\n", 1, "\"1e\" is not a number"},
                      BadCase{"infinite_number", "0 press inf 1\n", 1, "not a number"},
                      BadCase{"touch_out_of_range", "0 press 1 1 7\n", 1, "touch \"7\""},
                      BadCase{"unknown_key", "0 key capslock\n", 1, "unknown key \"capslock\""},
                      BadCase{"key_without_name", "0 key\n", 1, "key takes one key name"},
                      BadCase{"f_key_out_of_range", "0 key f13\n", 1, "unknown key"},
                      BadCase{"unquoted_text", "0 text hello\n", 1, "double quotes"},
                      BadCase{"unterminated_text", "0 text \"hello\n", 1, "no closing quote"},
                      BadCase{"text_after_quote", "0 text \"a\" b\n", 1, "after the closing quote"},
                      BadCase{"bad_escape", "0 text \"a\\q\"\n", 1, "unknown escape"},
                      BadCase{"wheel_not_whole", "0 wheel 0.5\n", 1, "wheel takes"},
                      BadCase{"tilt_missing_z", "0 tilt 1 2\n", 1, "tilt takes X Y Z"},
                      BadCase{"utf16_little_endian", "\xFF\xFE" "0\0 \0", 1, "UTF-16"},
                      BadCase{"utf16_big_endian", "\xFE\xFF" "\0" "0", 1, "UTF-16"},
                      BadCase{"error_after_crlf_lines", "0 press 1 1\r\n1 release 1 1\r\n2 hop\r\n", 3,
                              "unknown event \"hop\""}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeyCase {
  const char* name;
  const char* key;  // nullptr: refused
};

class KeyNames : public ::testing::TestWithParam<KeyCase> {};

// The result is an optional. The message *k is evaluated only if the check fails, which is when
// there is a name to print.
TEST_P(KeyNames, AreTheNamesTheGameReads) {
  auto k = parse_key_name(GetParam().name);
  if (!GetParam().key) {
    EXPECT_FALSE(k) << *k;
  } else {
    ASSERT_TRUE(k);
    EXPECT_EQ(*k, GetParam().key);
  }
}

// Function keys must be written plainly: f10 is accepted, but f0 and f01 are not. Case names carry
// an index because inputs such as "" and " " cannot name a test.
INSTANTIATE_TEST_SUITE_P(Cases, KeyNames,
                         ::testing::Values(KeyCase{"a", "a"}, KeyCase{"Q", "q"}, KeyCase{"1", "1"},
                                           KeyCase{"enter", "enter"}, KeyCase{"escape", "escape"}, KeyCase{"f1", "f1"},
                                           KeyCase{"f10", "f10"}, KeyCase{"f0", nullptr}, KeyCase{"f01", nullptr},
                                           KeyCase{"Enter", "enter"}, KeyCase{"F5", "f5"}, KeyCase{"", nullptr},
                                           KeyCase{" ", nullptr}, KeyCase{"\x7f", nullptr}, KeyCase{"ab", nullptr}),
    [](const auto& info) { return vpet::test::indexed_case_name(info.index, info.param.name); });

// The lines are out of order on purpose: the key on step 1 comes second in the text but must play
// before the touch on step 2.
TEST(InputScript, LoadedScriptPlaysOnItsSteps) {
  InputScript s = parse_input_script("2 press 5 6\n1 key enter\n2 release 5 6\n");
  ASSERT_TRUE(s.ok());
  ScriptedInput in;
  in.load(s.events);
  InputState st;
  // The first poll is step 0, for which the script has nothing.
  in.poll(st);
  EXPECT_TRUE(st.pressed.empty());
  in.poll(st);
  EXPECT_TRUE(st.key_pressed("enter"));
  in.poll(st);
  // Press and release share step 2, so a single poll has to report both and lose neither.
  EXPECT_TRUE(st.touch[0].pressed);
  EXPECT_TRUE(st.touch[0].released);
  EXPECT_FALSE(st.key_held("enter"));
}

}  // namespace
}  // namespace vpet
