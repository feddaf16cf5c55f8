/*
 * Translates between SDL key codes and the game's short key names, using fixed tables and ranges
 * and keeping no state. Several codes can share a name, so going from code to name and back may
 * give a different code: keypad Enter becomes "enter", which becomes SDLK_RETURN.
 */
#include "platform/sdl/key_names.h"

#include <SDL.h>

namespace vpet::sdl {

std::string key_name(int code) {
  switch (code) {
    case SDLK_BACKSPACE:
      return "backspace";
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return "enter";
    case SDLK_ESCAPE:
      return "escape";
    case SDLK_LEFT:
      return "left";
    case SDLK_RIGHT:
      return "right";
    case SDLK_UP:
      return "up";
    case SDLK_DOWN:
      return "down";
    case SDLK_SPACE:
      return "space";
    case SDLK_TAB:
      return "tab";
    case SDLK_DELETE:
      return "delete";
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return "shift";
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return "ctrl";
    case SDLK_KP_0:
      return "0";
    case SDLK_KP_1:
      return "1";
    case SDLK_KP_2:
      return "2";
    case SDLK_KP_3:
      return "3";
    case SDLK_KP_4:
      return "4";
    case SDLK_KP_5:
      return "5";
    case SDLK_KP_6:
      return "6";
    case SDLK_KP_7:
      return "7";
    case SDLK_KP_8:
      return "8";
    case SDLK_KP_9:
      return "9";
    default:
      break;
  }
  // SDL numbers F1 to F12 consecutively, so the offset gives the number: SDLK_F1 + 4 gives "f5".
  if (code >= SDLK_F1 && code <= SDLK_F12) return "f" + std::to_string(code - SDLK_F1 + 1);
  // Printable keys have their character as their code, letters in lower case.
  if (code > ' ' && code < 127) {
    char ch = char(code);
    if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
    return std::string(1, ch);
  }
  return "";
}

int key_code(const std::string& name) {
  static constexpr struct {
    const char* name;
    int code;
  } named[] = {{"backspace", SDLK_BACKSPACE}, {"enter", SDLK_RETURN}, {"escape", SDLK_ESCAPE},
               {"left", SDLK_LEFT},           {"right", SDLK_RIGHT},  {"up", SDLK_UP},
               {"down", SDLK_DOWN},           {"space", SDLK_SPACE},  {"tab", SDLK_TAB},
               {"delete", SDLK_DELETE},       {"shift", SDLK_LSHIFT}, {"ctrl", SDLK_LCTRL}};
  for (const auto& n : named)
    if (name == n.name) return n.code;
  // A lone "f" is too short for this branch and is handled below as the letter key.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
    int n = 0;
    for (std::size_t i = 1; i < name.size(); ++i) {
      if (name[i] < '0' || name[i] > '9') return 0;
      n = n * 10 + (name[i] - '0');
    }
    // "f12" gives n = 1 * 10 + 2 = 12 and so SDLK_F1 + 11; "f0" and "f13" give 0.
    return n >= 1 && n <= 12 ? SDLK_F1 + (n - 1) : 0;
  }
  // Capitals are refused because key_name gives letters in lower case; a space is refused because
  // its name is the word "space".
  if (name.size() == 1 && name[0] > ' ' && name[0] < 127 && !(name[0] >= 'A' && name[0] <= 'Z')) return name[0];
  return 0;
}

}  // namespace vpet::sdl
