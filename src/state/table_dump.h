#pragma once
#include <string>
#include <vector>

#include "state/catalogues.h"
#include "state/static_tables.h"

namespace vpet {

// The debug dump of a catalogue, display order or static table: a JSON array
// of rows, each row an object keyed by the table's column names in column
// order. A table of one value per index has the single column "value".
// Answers false, leaving json_out empty, for a name that is no table.
bool dump_table(const Catalogues& cat, const StaticTables& st, const std::string& name,
                std::string& json_out);

// The same table as the field of the game state it is, for a dump of named
// fields: a table of one value per index as a plain array, rows of numbers
// as an array of arrays, a colour as its one number, the collection sets as
// an object; a catalogue of rows as dump_table gives it.
bool dump_table_field(const Catalogues& cat, const StaticTables& st, const std::string& name,
                      std::string& json_out);

// Every name dump_table knows, in a fixed order.
std::vector<std::string> table_names();

}  // namespace vpet
