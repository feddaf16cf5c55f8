#pragma once
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/headless/recording_canvas.h"
#include "platform/sheets.h"

namespace vpet {

// A frame's draw records as a JSON array, one object per call in drawing
// order (later ones lie on top), so a script can find a button by its text
// or its art and tap it. Every object has "kind", "layer" (the runtime
// layer of the draw pass, "gui" for the GUI pass, "overlay" for the
// text-input overlay) and "target" (-1 the screen, else the surface drawn
// into). By kind:
//   sprite        "sheet" (its name), "sheet_id", "frame", "x", "y", "xscale", "yscale", "angle",
//                 "colour", "alpha", "box" [left, top, right, bottom] (the art's box as drawn;
//                 for a part, the part)
//   text          "text", "font", "x", "y", "halign", "valign", "xscale", "yscale", "angle",
//                 "colour", "alpha", "box" (the laid-out lines as drawn)
//   rect          "x1", "y1", "x2", "y2", "colour", "alpha", "outline"
//   circle        "x", "y", "r", "colour", "alpha", "outline"
//   line          "x1", "y1", "x2", "y2", "width", "colour", "alpha"
//   triangle      "points" [x1, y1, x2, y2, x3, y3], "colour", "alpha", "outline"
//   surface_draw  "surface", "x", "y", "xscale", "yscale", "angle", "colour", "alpha"
//   blur          "surface", "quality", "u_vratio", "u_threshold"
//   surface_create, surface_free, set_target, reset_target  "surface", "w", "h", "ok"
//   clear         "colour", "alpha"
//   blend         "mode"
// Colours are "#rrggbb".
std::string frame_dump_json(const std::vector<DrawRecord>& records, const LayerNames& layers, const SheetSource& sheets,
                            const TextMetrics& metrics);

}  // namespace vpet
