/*
 * Words the messages about saves and limits how often a failing save is logged and shown.
 * report_save_failure and report_save_success share two members of the game state, the kinds
 * already logged and the told flag; a success resets both.
 */
#include "state/save_reports.h"

#include <algorithm>

#include "platform/log.h"
#include "state/dialog_requests.h"
#include "state/game_state.h"

namespace vpet {

std::string save_failed_message() {
  return "ERROR\nThe game could not be saved.\nYour last save is kept and the game keeps trying;\n"
         "check that the device has free space.";
}

// With `global` false and no slots the result is the bare heading, so callers need something to
// report.
std::string kept_aside_message(bool global, const std::vector<int>& slots) {
  std::string out = "ERROR";
  if (global) out += "\nThe player's save could not be read.\nIt is kept aside untouched; this session is not saved to it.";
  if (!slots.empty()) {
    std::string which;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      // Slots count from 0 but are shown from 1: {0, 2, 5} reads "1, 3 and 6".
      if (i > 0) which += i + 1 == slots.size() ? " and " : ", ";
      which += std::to_string(slots[i] + 1);
    }
    out += slots.size() == 1 ? "\nThe save of the monster in slot " + which + " could not be read."
                             : "\nThe saves of the monsters in slots " + which + " could not be read.";
    out += slots.size() == 1 ? "\nIt is kept aside untouched until the game is started again."
                             : "\nThey are kept aside untouched until the game is started again.";
  }
  return out;
}

void tell_player(GameState& c, const std::string& message) {
  // A reference, so the message set below lands in the state's own map.
  rt::Map& request = c.dialog_screen == 0 ? c.dialog_screen_map : c.dialog_screen_map2;
  open_dialog_screen(c, dialog_message, request);
  request.set(dialog_key::message, message);
}

// The log is limited by kind, the dialog across all kinds: failures A, B, A give two log lines and
// one dialog.
void report_save_failure(GameState& c, const std::string& file, const std::string& kind) {
  auto& logged = c.save_failures_logged;
  if (std::find(logged.begin(), logged.end(), kind) == logged.end()) {
    logged.push_back(kind);
    log_line("save: " + file + " could not be written (" + kind + "); the previous file is kept, and this kind " +
             "of failure is not logged again until a save succeeds");
  }
  if (c.save_failure_told == 1) return;
  c.save_failure_told = 1;
  tell_player(c, save_failed_message());
}

void report_save_success(GameState& c) {
  c.save_failure_told = 0;
  c.save_failures_logged.clear();
}

}  // namespace vpet
