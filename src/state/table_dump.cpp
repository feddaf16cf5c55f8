/*
 * Writes the game's catalogues and fixed tables as JSON text, one table at a time, chosen by name.
 * A single registry, writers(), pairs each name with a function for the row form and, where the
 * field itself looks different, one for the plain form. dump_table uses the first and
 * dump_table_field prefers the second, while table_names lists what both accept. The catalogues
 * and tables are passed in on each call and only read, so they must be filled beforehand for the
 * output to hold anything useful.
 */
#include "state/table_dump.h"

#include <array>
#include <functional>
#include <string>

#include "platform/runtime/json.h"

namespace vpet {

namespace {

using rt::JsonWriter;

// The text columns of the catalogues; every other column is a number.
const std::string* text_column(const BulletRow&, int) { return nullptr; }
const std::string* text_column(const FoodRow&, int) { return nullptr; }
const std::string* text_column(const WallpaperRow&, int) { return nullptr; }
const std::string* text_column(const CardBackRow&, int) { return nullptr; }
// The index must be the column's place in the row's `column_names`. write_catalogue asks here
// first and falls back to the numeric col() on null, so a moved text column needs its index
// changed here too.
const std::string* text_column(const BulletEffectRow& r, int i) { return i == 0 ? &r.description : nullptr; }
const std::string* text_column(const CardCollectionRow& r, int i) { return i == 0 ? &r.group_name : nullptr; }
const std::string* text_column(const MonRow& r, int i) { return i == 2 ? &r.species_name : nullptr; }
// The pack text is column 3, after three numbers.
const std::string* text_column(const BoosterPackRow& r, int i) { return i == 3 ? &r.description : nullptr; }

// Works for any row type that offers `column_count`, `column_names`, col() and a text_column
// overload. A new catalogue type needs that overload even when it has no text, in which case it
// returns null. An empty catalogue gives an empty array.
template <typename Row>
void write_catalogue(JsonWriter& w, const std::vector<Row>& rows) {
  w.begin_array();
  for (const Row& r : rows) {
    w.begin_object();
    // One index drives the column name, the text lookup and the number, so the three must share
    // the same column order.
    for (int c = 0; c < Row::column_count; ++c) {
      w.key(Row::column_names[c]);
      if (const std::string* t = text_column(r, c)) {
        w.value(*t);
      } else {
        w.value(r.col(c));
      }
    }
    w.end_object();
  }
  w.end_array();
}

void write_value(JsonWriter& w, double v) { w.value(v); }
// Widened to double so that whole numbers, such as sprite ids, go out by the same path as the
// other numbers.
void write_value(JsonWriter& w, int v) { w.value(double(v)); }
void write_value(JsonWriter& w, const std::string& v) { w.value(v); }

// A table of one value per index: rows with the single column "value".
template <typename Seq>
void write_values(JsonWriter& w, const Seq& seq) {
  // Every element becomes its own object: the first three entries of `evo_xp` come out as
  // {"value":0}, {"value":1}, {"value":10}.
  w.begin_array();
  for (const auto& v : seq) {
    w.begin_object();
    w.key("value");
    write_value(w, v);
    w.end_object();
  }
  w.end_array();
}

// A table of fixed-width rows with named columns.
template <typename Seq, std::size_t N>
void write_grid(JsonWriter& w, const Seq& rows, const std::array<const char*, N>& names) {
  w.begin_array();
  for (const auto& row : rows) {
    w.begin_object();
    // The width comes from the list of names, not from the row. A row must have at least N values,
    // and values beyond N would be left out.
    for (std::size_t c = 0; c < N; ++c) {
      w.key(names[c]);
      write_value(w, row[c]);
    }
    w.end_object();
  }
  w.end_array();
}

// Splits a packed colour into its channels for the row form; the plain form of the same table
// keeps it as one number.
template <std::size_t N>
void write_colours(JsonWriter& w, const std::array<Colour, N>& colours) {
  w.begin_array();
  for (Colour c : colours) {
    w.begin_object();
    w.key("red").value(double(colour_red(c)));
    w.key("green").value(double(colour_green(c)));
    w.key("blue").value(double(colour_blue(c)));
    w.end_object();
  }
  w.end_array();
}

// Sets in set order 1..31, not in the map's key order.
void write_collection_map(JsonWriter& w, const rt::Map& map) {
  w.begin_array();
  for (int k = 1; k <= collection_set_count; ++k) {
    const std::string key = "collection_" + std::to_string(k);
    const rt::Value* v = map.find(key);
    // A set without an entry is skipped rather than written empty, so the array can be shorter
    // than `collection_set_count` and readers should go by "key", not by position.
    if (v == nullptr) continue;
    w.begin_object();
    w.key("key").value(key);
    w.key("cards").begin_array();
    for (const rt::Value& id : v->array()) w.value(id.num());
    w.end_array();
    w.end_object();
  }
  w.end_array();
}

// The same tables as the fields of the game state they are: a list of
// values as a plain array, rows of numbers as an array of arrays, a colour
// as the one number the game keeps, a map as an object.
template <typename Seq>
void write_plain_values(JsonWriter& w, const Seq& seq) {
  w.begin_array();
  for (const auto& v : seq) write_value(w, v);
  w.end_array();
}

// Every row is written at its full width and without column names, so a reader must know that
// `ele_factor` holds attack, defence, speed in that order.
template <typename Rows>
void write_plain_rows(JsonWriter& w, const Rows& rows) {
  w.begin_array();
  for (const auto& row : rows) write_plain_values(w, row);
  w.end_array();
}

// Writes every entry of the map, in the map's own order. write_collection_map instead asks for the
// numbered keys, so a key outside that numbering would appear here and not there.
void write_plain_map(JsonWriter& w, const rt::Map& map) {
  w.begin_object();
  for (const auto& [key, v] : map) {
    w.key(key);
    w.begin_array();
    for (const rt::Value& id : v.array()) w.value(id.num());
    w.end_array();
  }
  w.end_object();
}

using Writer = std::function<void(JsonWriter&, const Catalogues&, const StaticTables&)>;

// One entry of the registry. `rows` must be set, because both dump functions rely on it.
struct TableWriters {
  std::string name;
  Writer rows;
  // The field's own form; unset for a catalogue of rows, whose rows are it.
  Writer plain;
};

// Built once, on the first call, and shared afterwards. The writers capture nothing and receive
// their data as arguments, so the cached list works for any `Catalogues` and `StaticTables`. In
// the entries made by VPET_VALUES the field name is also the table name, so renaming such a field
// changes the name callers must ask for.
const std::vector<TableWriters>& writers() {
  static const std::vector<TableWriters> table = {
      {"bullet", [](JsonWriter& w, const Catalogues& c, const StaticTables&) { write_catalogue(w, c.bullet); }},
      {"bullet_effect",
       [](JsonWriter& w, const Catalogues& c, const StaticTables&) { write_catalogue(w, c.bullet_effect); }},
      {"card_collection_details",
       [](JsonWriter& w, const Catalogues& c, const StaticTables&) {
         write_catalogue(w, c.card_collection_details);
       }},
      {"card_collection_map",
       [](JsonWriter& w, const Catalogues& c, const StaticTables&) {
         write_collection_map(w, c.card_collection_map);
       },
       [](JsonWriter& w, const Catalogues& c, const StaticTables&) { write_plain_map(w, c.card_collection_map); }},
      {"food", [](JsonWriter& w, const Catalogues& c, const StaticTables&) { write_catalogue(w, c.food); }},
      {"mon", [](JsonWriter& w, const Catalogues& c, const StaticTables&) { write_catalogue(w, c.mon); }},
      {"wallpaper",
       [](JsonWriter& w, const Catalogues& c, const StaticTables&) { write_catalogue(w, c.wallpaper); }},
      {"card_backs",
       [](JsonWriter& w, const Catalogues& c, const StaticTables&) { write_catalogue(w, c.card_backs); }},
      {"booster_pack",
       [](JsonWriter& w, const Catalogues& c, const StaticTables&) { write_catalogue(w, c.booster_pack); }},
      {"bullet_sorted",
       [](JsonWriter& w, const Catalogues& c, const StaticTables&) { write_values(w, c.bullet_sorted); },
       [](JsonWriter& w, const Catalogues& c, const StaticTables&) { write_plain_values(w, c.bullet_sorted); }},
      {"food_sorted",
       [](JsonWriter& w, const Catalogues& c, const StaticTables&) { write_values(w, c.food_sorted); },
       [](JsonWriter& w, const Catalogues& c, const StaticTables&) { write_plain_values(w, c.food_sorted); }},

#define VPET_VALUES(name)                                                                           \
  {#name, [](JsonWriter& w, const Catalogues&, const StaticTables& s) { write_values(w, s.name); }, \
   [](JsonWriter& w, const Catalogues&, const StaticTables& s) { write_plain_values(w, s.name); }}
      VPET_VALUES(evo_name),
      VPET_VALUES(element_name),
      VPET_VALUES(nature_name),
      VPET_VALUES(type_name),
      VPET_VALUES(element_oposite),
      VPET_VALUES(evo_time),
      VPET_VALUES(evo_xp),
      VPET_VALUES(food_life),
      VPET_VALUES(normal_stat),
      VPET_VALUES(normal_hp),
      VPET_VALUES(drop_rarity),
      VPET_VALUES(drop_type_rarity),
      VPET_VALUES(deck_size),
      VPET_VALUES(deck_cost),
      VPET_VALUES(card_upgrade_req),
      VPET_VALUES(card_upgrade_req_multiplier),
      VPET_VALUES(card_evolve_cost),
      VPET_VALUES(card_sell_amount),
      VPET_VALUES(card_ele_prof_factor),
      VPET_VALUES(card_level_boost),
      VPET_VALUES(menu_has_tutorial),
      VPET_VALUES(dialog_has_tutorial),
      VPET_VALUES(leaderboard_id),
      VPET_VALUES(world_map_layout),
#undef VPET_VALUES

      {"rarity_color",
       [](JsonWriter& w, const Catalogues&, const StaticTables& s) { write_colours(w, s.rarity_color); },
       [](JsonWriter& w, const Catalogues&, const StaticTables& s) { write_plain_values(w, s.rarity_color); }},
      {"element_color",
       [](JsonWriter& w, const Catalogues&, const StaticTables& s) { write_colours(w, s.element_color); },
       [](JsonWriter& w, const Catalogues&, const StaticTables& s) { write_plain_values(w, s.element_color); }},
      {"ele_factor",
       [](JsonWriter& w, const Catalogues&, const StaticTables& s) {
         // The names follow the second index of `ele_factor`: 0 attack, 1 defence, 2 speed.
         write_grid(w, s.ele_factor, std::array<const char*, 3>{"attack", "defence", "speed"});
       },
       [](JsonWriter& w, const Catalogues&, const StaticTables& s) { write_plain_rows(w, s.ele_factor); }},
      {"UI_theme_sprites",
       [](JsonWriter& w, const Catalogues&, const StaticTables& s) {
         // Column 0 is the default theme and column 1 the dark one, as fill_screen_tables lays
         // them out.
         write_grid(w, s.UI_theme_sprites, std::array<const char*, 2>{"ui_theme_default", "ui_theme_dark"});
       },
       [](JsonWriter& w, const Catalogues&, const StaticTables& s) { write_plain_rows(w, s.UI_theme_sprites); }},
      {"setion2_button_pos",
       [](JsonWriter& w, const Catalogues&, const StaticTables& s) {
         write_grid(w, s.setion2_button_pos, std::array<const char*, 4>{"x1", "y1", "x2", "y2"});
       },
       [](JsonWriter& w, const Catalogues&, const StaticTables& s) { write_plain_rows(w, s.setion2_button_pos); }},
  };
  return table;
}

}  // namespace

// Returns false for an unknown name and leaves `json_out` empty. The output is cleared before the
// names are compared, so `name` and `json_out` must not be the same string. Names must match
// exactly, including case.
bool dump_table(const Catalogues& cat, const StaticTables& st, const std::string& name, std::string& json_out) {
  json_out.clear();
  for (const TableWriters& t : writers()) {
    if (t.name != name) continue;
    JsonWriter w;
    t.rows(w, cat, st);
    // Taken only after the writer has closed its outermost array, so the text is a complete
    // document.
    json_out = w.str();
    return true;
  }
  return false;
}

// Same contract as dump_table, but in the shape of the field itself: "deck_cost" gives [0,300,600]
// here and three objects with a "value" there. A catalogue such as "food" has no plain writer, so
// it falls back to `rows` and both functions give the same text.
bool dump_table_field(const Catalogues& cat, const StaticTables& st, const std::string& name, std::string& json_out) {
  json_out.clear();
  for (const TableWriters& t : writers()) {
    if (t.name != name) continue;
    JsonWriter w;
    (t.plain ? t.plain : t.rows)(w, cat, st);
    json_out = w.str();
    return true;
  }
  return false;
}

// In registry order, which is neither alphabetical nor the field order of the structs. Each name
// returned is accepted by both dump functions.
std::vector<std::string> table_names() {
  std::vector<std::string> names;
  for (const TableWriters& t : writers()) names.push_back(t.name);
  return names;
}

}  // namespace vpet
