#pragma once

// Frames of the sheets the small card face is composed of. The face is a
// card of 13 x 19 units; the card frame sheet draws one unit per pixel and
// is scaled by the face's scale (6 full size, 3 half size), the rarity
// sheet draws the full-size face pixel for pixel, with its origin at the
// card's top-left corner.
namespace vpet {

inline constexpr int card_face_units_w = 13;
inline constexpr int card_face_units_h = 19;

// spr_card_frame
inline constexpr int card_frame_blank = 0;            // the blank card
inline constexpr int card_frame_proficiency_0 = 4;    // + proficiency 0..4 (2 neutral)
inline constexpr int card_frame_level_0 = 8;          // + level 1..5 (level 0 shows nothing)
inline constexpr int card_frame_collection_mark = 14;  // tinted by collection status
inline constexpr int card_frame_count = 15;

// spr_rarity
inline constexpr int rarity_part_frame = 0;     // tinted with the rarity colour
inline constexpr int rarity_part_ornament = 1;  // rarity 3 and 4
inline constexpr int rarity_part_glow = 2;      // rarity 4 and up, tinted; drawn 18 left of and 10 below the corner
inline constexpr int rarity_part_foil = 3;      // foil cards; drawn 14 left of and 7 below the corner
inline constexpr int rarity_part_count = 4;
inline constexpr int rarity_sheet_w = 96;       // the glow needs the 18 px it is shifted by
inline constexpr int rarity_sheet_h = 114;

}  // namespace vpet
