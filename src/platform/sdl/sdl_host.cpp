#include "platform/sdl/sdl_host.h"

#include <SDL.h>

#include <cctype>

#include "platform/log.h"
#include "platform/sdl/letterbox.h"

namespace vpet {
namespace {

constexpr int max_window_side = 16384;

// An address as it may appear in the log: control characters shown as '?',
// cut short, so outside text cannot forge log lines.
std::string printable(const std::string& s) {
  std::string out;
  for (char ch : s.substr(0, 200)) out += (static_cast<unsigned char>(ch) < 32 || ch == 127) ? '?' : ch;
  if (s.size() > 200) out += "...";
  return out;
}

bool openable(const std::string& url) {
  const std::string scheme = "https://";
  if (url.size() <= scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  for (char ch : url)
    if (static_cast<unsigned char>(ch) <= 32 || ch == 127) return false;
  return true;
}

}  // namespace

SdlHost::SdlHost(SDL_Window* window, UrlOpener opener) : window_(window), opener_(std::move(opener)) {
  if (!opener_) opener_ = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
}

Display SdlHost::display() const {
  Display d;
  int index = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  SDL_DisplayMode mode;
  if (index >= 0 && SDL_GetDesktopDisplayMode(index, &mode) == 0 && mode.w > 0 && mode.h > 0) {
    d.width = mode.w;
    d.height = mode.h;
  } else if (window_) {
    SDL_GetWindowSize(window_, &d.width, &d.height);
  }
  d.orientation = d.height > d.width ? 1 : 0;
  return d;
}

void SdlHost::set_window_size(int w, int h) {
  if (w <= 0 || h <= 0 || w > max_window_side || h > max_window_side) {
    log_line("host: window size " + std::to_string(w) + "x" + std::to_string(h) + " refused");
    return;
  }
  if (!window_) return;
  // The window opens whole on its screen: shrunk to fit when the screen is
  // small, and centred again, as a grown window would reach past the edge.
  int index = SDL_GetWindowDisplayIndex(window_);
  if (index < 0) index = 0;
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(index, &usable) != 0) usable = {0, 0, 0, 0};
  const sdl::WindowSize fit = sdl::fit_window(w, h, usable.w, usable.h);
  SDL_SetWindowSize(window_, fit.w, fit.h);
  SDL_SetWindowPosition(window_, int(SDL_WINDOWPOS_CENTERED_DISPLAY(index)), int(SDL_WINDOWPOS_CENTERED_DISPLAY(index)));
}

bool SdlHost::open_url(const std::string& url) {
  if (!openable(url)) {
    log_line("host: refused to open \"" + printable(url) + "\": only https addresses are opened");
    return false;
  }
  if (!opener_(url)) {
    log_line("host: could not open \"" + printable(url) + "\": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace vpet
