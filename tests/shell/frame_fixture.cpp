/*
 * Runs a started game's draw and GUI passes by hand and records what they ask the screens to draw.
 * Construction hangs a table of recorder functions on the control, and each recorder appends an
 * entry to the log reached through one shared pointer. The constructor sets that pointer and the
 * destructor clears it, so two games must not be alive together. Every pass empties the log and
 * the canvas records first, so results have to be read before the next pass.
 */
#include "frame_fixture.h"

#include "platform/runtime/world.h"
#include "shell/control.h"
#include "state/dialog_requests.h"
#include "ui/press.h"

namespace vpet::shelltest {

namespace {

// The recorders reach the test's log through this; one game at a time.
ScreenLog* current_log = nullptr;

// The input state and the target are taken at the moment of the call, because both can change
// before the test looks. A canvas of another type gives target -1, the same value as the screen.
void note(GameState& c, rt::World& w, const char* what, double x = 0, double y = 0, double secondary = 0) {
  const auto* canvas = dynamic_cast<const RecordingCanvas*>(&w.gfx.canvas());
  current_log->calls.push_back(ScreenCall{what, x, y, secondary, input_is_off(c), canvas ? canvas->target() : -1});
}

void section1(GameState& c, rt::World& w, double x, double y) {
  note(c, w, "section1", x, y);
  // Runs after the note, so an input-off scope opened by the hook does not show in this call's own
  // entry.
  if (current_log->in_section1) current_log->in_section1(c, w);
}
void section2(GameState& c, rt::World& w, double x, double y) { note(c, w, "section2", x, y); }
void section3(GameState& c, rt::World& w, double x, double y, double secondary) {
  note(c, w, "section3", x, y, secondary);
}
void card_pool(GameState& c, rt::World& w) { note(c, w, "card_pool"); }
void fullscreen(GameState& c, rt::World& w, double x, double y) { note(c, w, "fullscreen", x, y); }
double dialog(GameState& c, rt::World& w, rt::Map& request) {
  // The layer is told by the address of the request, not by its content.
  const bool primary = &request == &c.dialog_screen_map;
  note(c, w, primary ? "primary" : "overlay");
  return primary ? current_log->primary_answer : current_log->overlay_answer;
}

constexpr FrameScreens recorders{
    .draw_section1 = &section1,
    .draw_section2 = &section2,
    .draw_section3 = &section3,
    .draw_card_pool = &card_pool,
    .draw_fullscreen_menu = &fullscreen,
    .draw_dialog = &dialog,
};

}  // namespace

FrameGame::FrameGame(GameSetup setup) : game(setup) {
  current_log = &log;
  c().screens = &recorders;
  // Parks the pointer outside the view with no button down, so nothing lies under it until a test
  // moves it.
  touch(idle_at(-100, -100));
  canvas().clear_records();
}

FrameGame::~FrameGame() { current_log = nullptr; }

void FrameGame::touch(const TouchAt& t) {
  Touch& p = w().input.touch[0];
  p.x = t.x;
  p.y = t.y;
  p.pressed = t.pressed;
  p.held = t.held;
  p.released = t.released;
}

void FrameGame::draw() {
  canvas().clear_records();
  log.calls.clear();
  control_draw(c());
}

void FrameGame::gui() {
  canvas().clear_records();
  log.calls.clear();
  // As a frame's drawing begins: the pointer's layer is settled first.
  update_press_layer(c(), w());
  control_draw_gui(c());
}

// The records are cleared once for both passes, so the log holds the draw pass's calls followed by
// the GUI pass's. Without an argument the pointer is idle at (0, 0).
void FrameGame::frame(const TouchAt& t) {
  touch(t);
  canvas().clear_records();
  log.calls.clear();
  control_draw(c());
  control_draw_gui(c());
}

std::vector<ScreenCall> FrameGame::calls(const std::string& what) const {
  std::vector<ScreenCall> out;
  for (const ScreenCall& k : log.calls)
    if (k.what == what) out.push_back(k);
  return out;
}

std::vector<std::string> FrameGame::order() const {
  std::vector<std::string> out;
  for (const ScreenCall& k : log.calls) out.push_back(k.what);
  return out;
}

std::vector<DrawRecord> FrameGame::on_screen(DrawKind kind) {
  std::vector<DrawRecord> out;
  for (const DrawRecord& r : game.rig.canvas().records())
    if (r.kind == kind && r.target == -1) out.push_back(r);
  return out;
}

void FrameGame::open_dialog(bool overlay) {
  open_dialog_screen(c(), dialog_message, c().dialog_screen_map);
  if (overlay) open_dialog_screen(c(), dialog_tutorial_pages, c().dialog_screen_map2);
  // Zeroed so that a value seen after a later pass was set by that pass.
  c().menu_changed_delay = 0;
}

}  // namespace vpet::shelltest
