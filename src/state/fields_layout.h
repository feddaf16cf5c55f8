#pragma once

namespace vpet {

// Where the screen's sections lie and the tilt (not saved). The layout step
// places the sections for the current orientation.
struct LayoutFields {
  double screen_layout = 0;  // 0 landscape, 1 portrait
  double orientation = 0;
  double screen_has_rotated = 0;
  double section1_x = 0, section1_y = 0;  // the menu panel
  double section2_x = 0, section2_y = 0;  // the device
  double section3_x = 0, section3_y = 0;  // the slot bar
  double fullscreen_x = 0, fullscreen_y = 0;
  double tilt_x_filtered = 0, tilt_y_filtered = 0;
  double tilt_origin_x = 0, tilt_origin_y = 0;  // where the dialogs' parallax starts
};

}  // namespace vpet
