/*
 * Builds the rooms as callbacks; the second keeps its own copy of the options because it runs
 * after this call returns.
 */
#include "shell/rooms.h"

#include "shell/pre_loader.h"

namespace vpet {

std::vector<rt::Room> game_rooms(ControlOptions options) {
  std::vector<rt::Room> rooms;
  rooms.push_back([](rt::World& w) { w.create<pre_loader>(180, 540, "instances"); });
  rooms.push_back([options](rt::World& w) {
    w.create<control>(0, 0, "instances", options);
  });
  return rooms;
}

}  // namespace vpet
