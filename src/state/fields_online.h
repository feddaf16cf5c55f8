#pragma once
#include <string>

namespace vpet {

// What the online games service said about the player.
struct OnlineFields {
  double login_status = 0;  // 1 while signed in
  std::string login_name;
  std::string login_player_id;  // stored, not used further
};

}  // namespace vpet
