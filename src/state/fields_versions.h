#pragma once

namespace vpet {

// The game's version, written to the saves and compared on load.
struct VersionFields {
  double version_major = 1;
  double version_minor = 0;
  double version_sub = 33;  // written only into history records
  double version_lan = 6;   // LAN profile version; both devices must match
  // 1: a version update discards the stored day and week states on load.
  double reset_battles_on_version_update = 1;
};

}  // namespace vpet
