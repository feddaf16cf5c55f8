#pragma once
#include <string>

namespace vpet {

enum class DeviceKind { android, ios, desktop };

// Which kind of device runs the game and whether this is a developer build.
struct Profile {
  DeviceKind device = DeviceKind::desktop;
  bool developer = false;
  bool desktop() const { return device == DeviceKind::desktop; }
  bool developer_desktop() const { return developer && desktop(); }
};

// The display and the window.
struct Display {
  int width = 576;   // display size in pixels
  int height = 1152;
  int orientation = 1;  // 1 and 3 portrait, 0 and 2 landscape
};

// Machine services that are neither drawing nor input.
class Host {
 public:
  virtual ~Host() = default;
  virtual Display display() const = 0;
  // Desktop window size in pixels, shrunk to fit the screen when it is too
  // small and centred on it; a no-op on phones.
  virtual void set_window_size(int w, int h) = 0;
  // Opens an https address; anything else is refused. Returns whether it opened.
  virtual bool open_url(const std::string& url) = 0;
};

}  // namespace vpet
