#pragma once
#include "platform/image.h"
#include "platform/sheets.h"

namespace vpet {

// Columns of a contact sheet of n frames: a near-square grid.
int contact_sheet_columns(int frames);

// Every frame of a sheet in a grid, row by row in frame order, with a
// 1-pixel gap around each frame, drawn over a checker so that transparency
// shows. An unknown sheet gives a 1x1 checker pixel.
Image contact_sheet(const SheetSource& sheets, int sheet);

}  // namespace vpet
