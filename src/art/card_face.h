#pragma once

// The sheets the small card face is composed of, and where their parts lie
// on it. The face is a card of 13 x 19 units drawn at scale 6 (78 x 114 px,
// full size) or 3 (half size). The card frame sheet is painted at 6 texels
// a unit, so a full-size face shows its frame, its picture and its rarity
// parts all one texel a pixel. Positions below are in pixels of the
// full-size face from its top-left corner.
namespace vpet {

inline constexpr int card_face_units_w = 13;
inline constexpr int card_face_units_h = 19;
inline constexpr int card_frame_density = 6;
inline constexpr int card_face_w = card_face_units_w * card_frame_density;  // 78
inline constexpr int card_face_h = card_face_units_h * card_frame_density;  // 114

// spr_card_frame
inline constexpr int card_frame_blank = 0;            // the blank card
inline constexpr int card_frame_proficiency_0 = 4;    // + proficiency 0..4 (2 neutral)
inline constexpr int card_frame_level_0 = 8;          // + level 1..5 (level 0 shows nothing)
inline constexpr int card_frame_collection_mark = 14;  // tinted by collection status
inline constexpr int card_frame_count = 15;

// spr_rarity, drawn pixel for pixel at full size with its origin at the
// card's top-left corner (half size: scale 0.5).
inline constexpr int rarity_part_frame = 0;     // tinted with the rarity colour
inline constexpr int rarity_part_ornament = 1;  // rarity 3 and 4
inline constexpr int rarity_part_glow = 2;      // rarity 4 and up, tinted; drawn 18 left of and 10 below the corner
inline constexpr int rarity_part_foil = 3;      // foil cards; drawn 14 left of and 7 below the corner
inline constexpr int rarity_part_count = 4;
inline constexpr int rarity_sheet_w = 96;       // the glow needs the 18 px it is shifted by
inline constexpr int rarity_sheet_h = 114;

// spr_card_picture: a card's picture is the frame first_frame, drawn where
// the face draws the card's art, its origin at (6.5 s, 7.6 s) at scale
// s / 6. Every picture fills its window, so a three-lane card's is drawn at
// that scale too (the flying art of such a card fills its frame and would be
// halved). It holds the element band, the window's mat and the window.
inline constexpr int card_picture_w = 62;
inline constexpr int card_picture_h = 70;
inline constexpr int card_picture_xorig = 35;
inline constexpr int card_picture_yorig = 43;
// Where its top-left texel lands on the full-size face (39 - 35, 45.6 - 43
// rounded to the pixel).
inline constexpr int card_picture_left = 4;
inline constexpr int card_picture_top = 3;

// The layout of the face.
inline constexpr int card_window_x = 15, card_window_y = 22, card_window_size = 48;  // the picture's window
inline constexpr int card_band_x = 12, card_band_y = 6, card_band_w = 30, card_band_h = 11;  // the element band
inline constexpr int card_gem_x = 55, card_gem_y = 10;        // centre of the cost gem; the cost is written on it
inline constexpr int card_gem_rx = 12, card_gem_ry = 9;       // its half width and half height, setting included
inline constexpr int card_plate_y0 = 76, card_plate_y1 = 96;  // the effect plate, the effect icon in its middle
inline constexpr int card_band_foot_y0 = 98, card_band_foot_y1 = 107;  // the proficiency band's slot
inline constexpr int card_pip_y[5] = {66, 56, 46, 36, 26};    // centres of the level pips, level 1 first
inline constexpr int card_pip_x[2] = {6, 68};                 // left columns of the two rows of pips, 4 px wide

}  // namespace vpet
