#pragma once
#include <string>

namespace vpet::sdl {

// The game's name of an SDL key code (see input.h), or "" for a key the
// game does not read.
std::string key_name(int sdl_keycode);
// The SDL key code of one of the game's key names; 0 for a name it does not use.
int key_code(const std::string& name);

}  // namespace vpet::sdl
