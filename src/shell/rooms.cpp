#include "shell/rooms.h"

#include "shell/pre_loader.h"
#include "shell/stand_in_scene.h"

namespace vpet {

std::vector<rt::Room> game_rooms(ControlOptions options) {
  std::vector<rt::Room> rooms;
  rooms.push_back([](rt::World& w) { w.create<pre_loader>(180, 540, "instances"); });
  rooms.push_back([options](rt::World& w) {
    w.create<control>(0, 0, "instances", options);
    // Until the home screen is drawn by control, the room shows a small
    // scene so a player sees the game is alive.
    w.create<stand_in_scene>(0, 0, "instances");
  });
  return rooms;
}

}  // namespace vpet
