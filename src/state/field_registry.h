#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/ds.h"
#include "platform/runtime/json.h"

namespace vpet {

struct GameState;

// How a field of the game state is kept.
enum class FieldKind {
  number,  // one double
  text,    // std::string
  array,   // a fixed number of doubles (fixed, or sized by a catalogue at start-up)
  list,    // a growable rt::List
  texts,   // a growable list of texts
  matrix,  // a 2-D array [row, column]
  map,     // rt::Map
  grid,    // rt::Grid, indexed [x, y]
  bytes,   // a byte buffer
};

// Where one field of one game state lies; only the member of its kind is set.
struct FieldView {
  FieldKind kind = FieldKind::number;
  double* number = nullptr;
  std::string* text = nullptr;
  std::span<double> array;
  rt::List* list = nullptr;
  std::vector<std::string>* texts = nullptr;
  std::vector<std::span<double>> rows;  // matrix
  rt::Map* map = nullptr;
  rt::Grid* grid = nullptr;
  std::vector<std::uint8_t>* bytes = nullptr;
};

// One named field: its name as the game spells it and where to find it.
struct FieldEntry {
  std::string_view name;
  FieldView (*view)(GameState&);
};

// Every field of the game state by name (the catalogues and static tables excepted,
// apart from the catalogue row counts), in declaration order by group.
const std::vector<FieldEntry>& field_table();
// nullptr for a name that is no field.
const FieldEntry* find_field(std::string_view name);

// Numbers as JSON numbers, texts as strings, arrays, lists and byte buffers
// as arrays, 2-D arrays and grids as arrays of arrays (first index outer),
// maps as objects.
void write_field_json(const FieldView& v, rt::JsonWriter& out);
void write_value_json(const rt::Value& v, rt::JsonWriter& out);

// One JSON object holding each named field under its name, in the order
// asked. A name that is a static table gives it as the field it is (a list
// of values as a plain array), a catalogue gives its rows.
// An unknown name fails the whole dump: false, with the name in `error`.
bool dump_fields(const GameState& c, const std::vector<std::string>& names, std::string& json_out,
                 std::string& error);

}  // namespace vpet
