#pragma once
#include <array>
#include <type_traits>

#include "platform/runtime/fwd.h"
#include "state/catalogues.h"
#include "state/fields_monster.h"
#include "state/static_tables.h"

namespace vpet {

// The monster a card is judged for: `control` for the player's monster, a
// battle player for its own cards. Anything with the four fields converts,
// so both are passed as they are: get_card_proficency(c, c, control, id).
struct CardJudge {
  double mon_class1 = 0;  // leading element, 0 none
  double mon_class2 = 0;
  double mon_nature = 0;
  double mon_evo = 0;

  CardJudge() = default;
  CardJudge(double class1, double class2, double nature, double evo)
      : mon_class1(class1), mon_class2(class2), mon_nature(nature), mon_evo(evo) {}
  template <class M>
    requires(!std::is_same_v<std::remove_cvref_t<M>, CardJudge> &&
             requires(const M& m) {
               double(m.mon_class1);
               double(m.mon_class2);
               double(m.mon_nature);
               double(m.mon_evo);
             })
  CardJudge(const M& m)  // NOLINT(google-explicit-constructor): the point is to pass any monster
      : mon_class1(m.mon_class1), mon_class2(m.mon_class2), mon_nature(m.mon_nature), mon_evo(m.mon_evo) {}
};

// The three food ids an evolution adds; -1 is an empty place.
using AddedFoods = std::array<double, 3>;
inline constexpr AddedFoods no_added_foods{-1, -1, -1};

// Level 0..5 of a card from the active monster's experience with it. Always
// the active monster's (`control`'s record), whoever asks: an AI's copy of a
// card carries the level of the player's copy.
double get_card_level(const Catalogues& cat, const StaticTables& st, const MonsterRecord& mon, double card);

// Element proficiency 0..4 (2 neutral) of a card for the asker's element classes.
double get_card_proficency(const Catalogues& cat, const StaticTables& st, const CardJudge& asker, double card);

// {weight with the foods, weight without them} of evolving `card` into
// `candidate`; both 0 when the candidate may not be evolved into.
std::array<double, 2> get_card_evolve_factor(const Catalogues& cat, const StaticTables& st, double card,
                                             double candidate, const AddedFoods& foods);

// The card that `card` evolves into, drawn among the five heaviest
// candidates, or -1 when there is none.
double get_card_evolution(const Catalogues& cat, const StaticTables& st, rt::Random& rng, double card,
                          const AddedFoods& foods);

// A card's worth in `pixel`.
double get_card_worth(const Catalogues& cat, const StaticTables& st, double card);

}  // namespace vpet
