#pragma once

namespace vpet {

// The player's settings, kept in the global save file. The last typed LAN
// host address, `direct_ip`, is a setting too but lives with the LAN fields,
// whose set-up gives it its default.
struct SettingsFields {
  double fx_volume_setting = 1;     // 0..1, also the gain of the sound effects
  double music_volume_setting = 1;  // stored and restored; nothing plays music
  double graphics_setting = 1;      // blur behind dialogs, particle counts
  double show_clock_setting = 0;
  double use_tilt = 1;    // tilt parallax behind dialogs and on the large card
  double auto_login = 0;  // sign in to the online games service at start-up (Android)
  double UI_theme = 0;    // ui_theme_default
};

}  // namespace vpet
