#pragma once

// The registrars of the UI theme sheets, one per file; add_ui_theme_sheets
// (painters.h) calls them all. Every sheet is registered for both looks at
// ui_theme_sheet(role, look).
namespace vpet {
class ArtCatalogue;
}

namespace vpet::ui_art {

void add_ui_buttons(ArtCatalogue& art);  // menu, small, secondary and wide buttons; sub-menu tab
void add_ui_panels(ArtCatalogue& art);   // menu panels, graph frame, slot bar and slot tabs
void add_ui_bars(ArtCatalogue& art);     // bar fills and the bar frame

}  // namespace vpet::ui_art
