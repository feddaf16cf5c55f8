#pragma once

#include "platform/runtime/fwd.h"

// The small face of a card: its picture, cost, rarity, effect, element
// proficiency, level and collection status, drawn full size (78 x 114,
// cached per card) or half size (39 x 57, drawn directly), and at once a
// control: a short tap opens the card's large view, and a press held on a
// pickupable face (the deck editor's) picks the card up for dragging.
//
// The press state lives in the game state and names cards, not places:
// `card_edit_menu_Clicked` (the card a press began on), `card_edit_menu_hold`
// and `card_edit_menu_hold_counter` (the hold being counted) and
// `card_edit_menu_pickup` (the card being dragged). They stay until a
// pick-up, or until the deck editor clears them on a release.
namespace vpet {

struct GameState;

// draw_card's size argument.
inline constexpr double card_face_full = 0;  // 13 x 19 units at scale 6, from the cache
inline constexpr double card_face_none = 1;  // nothing drawn, no input
inline constexpr double card_face_half = 2;  // at scale 3, composed each time

// The cache surface of a full face: the face at its top-left corner, with
// room for the glow and the foil mark round it.
inline constexpr int card_surface_w = 95;
inline constexpr int card_surface_h = 115;

// Steps a pickupable face must be held (counted after the press) before
// the card is picked up: the card goes when the count exceeds this; a
// release while the count is below it is a tap, and one at exactly this
// count is neither.
inline constexpr double card_hold_steps = 8;
// A press that has scrolled a list this far is neither a tap nor a hold.
inline constexpr double card_scroll_limit = 20;

// draw_card's answers.
inline constexpr int card_result_empty_catalogue = -1;
inline constexpr int card_result_none = 0;
inline constexpr int card_result_taken = 1;          // picked up, or tapped outside the deck editor
inline constexpr int card_result_deck_tapped = 2;    // tapped in the deck editor

// Draws card `card` (clamped into the catalogue) with its corner at (x, y)
// at opacity `alpha`, and runs its press: `pickupable` lets a held press
// pick it up, `clickable` lets a tap open its view. The pointer is in room
// coordinates unless given in the face's own space; `flip` (0..1, clamped)
// turns a full face over to the card back of the active monster's deck.
// Leaves the drawing alpha at 1.
int draw_card(GameState& c, rt::World& w, double card, double x, double y, double size, double alpha,
              bool pickupable, bool clickable);
int draw_card(GameState& c, rt::World& w, double card, double x, double y, double size, double alpha,
              bool pickupable, bool clickable, double px, double py);
int draw_card(GameState& c, rt::World& w, double card, double x, double y, double size, double alpha,
              bool pickupable, bool clickable, double px, double py, double flip);

// Frees one card's cached face (its status or level changed), or every one
// (another monster, the deck editor opened); each is drawn anew when next shown.
void free_card_face(GameState& c, rt::World& w, double card);
void free_card_faces(GameState& c, rt::World& w);

}  // namespace vpet
