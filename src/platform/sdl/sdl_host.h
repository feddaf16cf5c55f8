#pragma once
#include <functional>
#include <string>

#include "platform/host.h"

struct SDL_Window;

namespace vpet {

// The display and the desktop window through SDL. Only https addresses
// (the scheme in any case) with no spaces or control characters are opened.
class SdlHost final : public Host {
 public:
  // Opens an address that passed the check; SDL_OpenURL by default (tests
  // pass their own, so nothing starts a browser).
  using UrlOpener = std::function<bool(const std::string&)>;

  // The window must outlive the host; it may be null (the main display is asked).
  explicit SdlHost(SDL_Window* window, UrlOpener opener = {});

  Display display() const override;
  void set_window_size(int w, int h) override;
  bool open_url(const std::string& url) override;

 private:
  SDL_Window* window_;
  UrlOpener opener_;
};

}  // namespace vpet
