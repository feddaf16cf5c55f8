#pragma once
#include <memory>
#include <string>

#include "platform/canvas.h"

// SDL2_ttf's font handle, kept opaque so this header includes no SDL header:
// the headless backend and the tests include it too.
struct _TTF_Font;

namespace vpet {

// Size and weight of each of the game's fonts. The medium font is bold 20:
// the game's other display fonts are bold, and 20 sits between bold 16 and
// the large bold 24.
struct FontFace {
  int size = 12;
  bool bold = false;
};
FontFace font_face(int font);

// The game's font set on DejaVu Sans and DejaVu Sans Bold, found through
// fontconfig, or on one file named by a setting (its bold fonts are then
// emboldened by SDL2_ttf). With no usable font file it still answers, with a
// fixed-width stand-in (0.6 x size per character), and logs why.
class TtfFonts : public TextMetrics {
 public:
  ~TtfFonts() override;
  TtfFonts(const TtfFonts&) = delete;
  TtfFonts& operator=(const TtfFonts&) = delete;

  // Width of the widest line of the text ("\n" breaks lines).
  double text_width(int font, const std::string& text) const override;
  // SDL2_ttf's line skip of the font.
  double line_height(int font) const override;

  // The font for rendering; nullptr with the fixed-width stand-in. A font id
  // outside the set gives the normal font.
  _TTF_Font* ttf_font(int font) const;
  // Whether real glyph metrics are in use.
  bool loaded() const;
  // The files in use ("" with the stand-in).
  const std::string& regular_path() const;
  const std::string& bold_path() const;

  struct Impl;

 private:
  friend std::unique_ptr<TtfFonts> make_ttf_fonts(const std::string& override_path);
  friend std::unique_ptr<TtfFonts> make_ttf_fonts_from_files(const std::string& regular, const std::string& bold);
  explicit TtfFonts(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Opens the font set. `override_path`, when not empty, names a TrueType file
// used for every font; when it cannot be opened the system fonts are used.
std::unique_ptr<TtfFonts> make_ttf_fonts(const std::string& override_path = "");
// Exactly these two files (regular and bold), with no search: the
// fixed-width stand-in when either cannot be opened.
std::unique_ptr<TtfFonts> make_ttf_fonts_from_files(const std::string& regular, const std::string& bold);

}  // namespace vpet
