// vpet: the game in a window.
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

#include "art/catalogue.h"
#include "art/sound_bank.h"
#include "platform/calendar/clocks.h"
#include "platform/disk_files.h"
#include "platform/log.h"
#include "platform/net/asio_network.h"
#include "platform/runtime/world.h"
#include "platform/sdl/desktop_online.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/rooms.h"

namespace {

// The player's own data folder, e.g. ~/.local/share/vpet/ on Linux.
std::string save_folder() {
  std::string path;
  // SDL allocates this string and returns null on failure, so it is copied into path before
  // SDL_free releases it; on null, path stays empty and the fallback below takes over.
  if (char* p = SDL_GetPrefPath("", "vpet")) {
    path = p;
    SDL_free(p);
  }
  if (path.empty()) {
    vpet::log_line("Error: no per-user data folder; saving beside the game in ./vpet-saves");
    path = "vpet-saves";
  }
  return path;
}

}  // namespace

int main(int, char**) {
  // Locals are destroyed in reverse order, so the art and sounds, declared before the platform
  // that is created from them, outlive it.
  auto art = vpet::make_game_art();
  vpet::SoundBank sounds;

  auto platform = vpet::SdlPlatform::create(*art, sounds);
  if (!platform) {
    std::fprintf(stderr, "vpet: the window could not be opened (see the log above)\n");
    return 1;
  }
  vpet::DiskFiles files(save_folder());
  // Tested before the world exists, so no play begins without a folder to save into.
  if (!files.ready()) {
    const std::string text = "The folder for the saves cannot be made:\n" + files.folder() +
                             "\n\nThe game cannot keep your progress and does not start.";
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "vpet", text.c_str(), nullptr);
    return 1;
  }
  vpet::SystemClock clock;
  vpet::DesktopOnlineService online;
  // The LAN sockets: servers and listeners bind every address of the
  // device (0.0.0.0), the game's default.
  vpet::AsioNetwork network(clock);

  // Backends takes plain addresses and owns nothing. Everything it points to is a local declared
  // above the world, so the world is destroyed first, while its backends are still alive.
  vpet::rt::Backends b;
  b.canvas = &platform->canvas();
  b.input = &platform->input();
  b.audio = &platform->audio();
  b.clock = &clock;
  b.files = &files;
  b.host = &platform->host();
  b.online = &online;
  b.sheets = art.get();
  b.network = &network;
  b.profile.device = vpet::DeviceKind::desktop;
  // The macro must be defined as a number, even when off: 0 gives false, 1 gives true.
  b.profile.developer = VPET_DEVELOPER != 0;

  vpet::rt::World world(b);
  world.set_rooms(vpet::game_rooms());
  world.start();
  vpet::run_loop(world, *platform);
  return 0;
}
