#pragma once
#include <optional>
#include <string>

#include "platform/image.h"

namespace vpet {

// Writes an image as a PNG file, whole: the file is written beside the
// target, synced and renamed over it, so an interrupted write leaves any old
// file as it was. False (with a log line) on an empty image or a failed write.
bool save_png(const Image& image, const std::string& path);

// Reads a PNG (or any image SDL2_image reads) back as an image; nothing,
// with a log line, when it cannot.
std::optional<Image> load_png(const std::string& path);

}  // namespace vpet
