/*
 * Builds the game's catalogues and static tables for tests, and reads JSON text back into a tree
 * that tests can walk. BuiltTables does its work in the constructor, so an instance is filled as
 * soon as it exists. JsonReader is a recursive descent parser with a single cursor: its helpers
 * start at the cursor and move it past what they took. A failed parse stops where it stands and
 * leaves the output partly filled, so the tree counts only after parse() gave true.
 */
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "state/catalogues.h"
#include "state/static_tables.h"

namespace vpet::test {

// Every catalogue and static table, built in the start-up's order.
struct BuiltTables {
  StaticTables st;
  Catalogues cat;
  // Each holds what its builder returned to the constructor.
  int bullets = 0, effects = 0, foods = 0, monsters = 0, wallpapers = 0, card_backs = 0, packs = 0;

  BuiltTables() {
    wallpapers = wallpaper_db(cat);
    foods = init_food_db(cat);
    card_backs = init_card_backs_db(cat);
    packs = init_booster_pack_db(cat);
    monsters = init_monster_db(cat);
    init_static_data(st);
    // This builder reads the static tables as well, so init_static_data has to run before it.
    bullets = init_bullet_db(cat, st);
    effects = init_bullet_effect_db(cat);
    init_card_collection_db(cat);
    organise_food_and_cards(cat);
  }
};

// A just-enough JSON reader for reading dumps back: objects keep their keys
// in order, so a test can check the column order.
struct Json {
  // The kind tells which member below holds the value. There is no kind for true and false:
  // value() fails on them.
  enum Kind { null_kind, number, text, array, object } kind = null_kind;
  double num = 0;
  std::string str;
  std::vector<Json> items;                              // array
  std::vector<std::pair<std::string, Json>> members;  // object, in order

  // A linear search: a repeated key gives its first entry. A value that is no object has no
  // members and gives nullptr. The pointer leads into this tree and lives no longer than it.
  const Json* get(const std::string& key) const {
    for (const auto& m : members) {
      if (m.first == key) return &m.second;
    }
    return nullptr;
  }
};

class JsonReader {
 public:
  explicit JsonReader(const std::string& s) : s_(s) {}

  // False on any malformed input or trailing text.
  bool parse(Json& out) {
    if (!value(out)) return false;
    ws();
    return i_ == s_.size();
  }

 private:
  void ws() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\t' || s_[i_] == '\r')) ++i_;
  }
  // compare() cuts its range at the end of the text, so a cut-off "nul" is a mismatch, and the
  // cursor then stays where it was.
  bool lit(const char* word) {
    const std::string w(word);
    if (s_.compare(i_, w.size(), w) != 0) return false;
    i_ += w.size();
    return true;
  }
  bool string(std::string& out) {
    if (i_ >= s_.size() || s_[i_] != '"') return false;
    ++i_;
    while (i_ < s_.size() && s_[i_] != '"') {
      char c = s_[i_++];
      if (c == '\\') {
        if (i_ >= s_.size()) return false;
        const char e = s_[i_++];
        switch (e) {
          case 'n': c = '\n'; break;
          case 't': c = '\t'; break;
          case 'r': c = '\r'; break;
          case 'b': c = '\b'; break;
          case 'f': c = '\f'; break;
          case 'u': {
            if (i_ + 4 > s_.size()) return false;
            c = char(std::stoi(s_.substr(i_, 4), nullptr, 16));
            i_ += 4;
            break;
          }
          // The quote, the backslash and the slash stand for themselves after a backslash.
          default: c = e;
        }
      }
      out.push_back(c);
    }
    // The text ran out before the closing quote.
    if (i_ >= s_.size()) return false;
    ++i_;
    return true;
  }
  // The first character picks the form. An empty object or array is settled before its loop, so
  // inside the loop a comma must be followed by another entry: "[1,]" fails.
  bool value(Json& out) {
    ws();
    if (i_ >= s_.size()) return false;
    const char c = s_[i_];
    if (c == '{') {
      out.kind = Json::object;
      ++i_;
      ws();
      if (i_ < s_.size() && s_[i_] == '}') return ++i_, true;
      while (true) {
        ws();
        std::string k;
        if (!string(k)) return false;
        ws();
        if (i_ >= s_.size() || s_[i_] != ':') return false;
        ++i_;
        Json v;
        if (!value(v)) return false;
        out.members.emplace_back(std::move(k), std::move(v));
        ws();
        if (i_ < s_.size() && s_[i_] == ',') { ++i_; continue; }
        if (i_ < s_.size() && s_[i_] == '}') return ++i_, true;
        return false;
      }
    }
    if (c == '[') {
      out.kind = Json::array;
      ++i_;
      ws();
      if (i_ < s_.size() && s_[i_] == ']') return ++i_, true;
      while (true) {
        Json v;
        if (!value(v)) return false;
        out.items.push_back(std::move(v));
        ws();
        if (i_ < s_.size() && s_[i_] == ',') { ++i_; continue; }
        if (i_ < s_.size() && s_[i_] == ']') return ++i_, true;
        return false;
      }
    }
    if (c == '"') {
      out.kind = Json::text;
      return string(out.str);
    }
    if (lit("null")) return out.kind = Json::null_kind, true;
    std::size_t used = 0;
    // stod throws where no number starts, and that becomes false. Otherwise `used` is the length
    // it took: at "12,3" it gives 12 and the cursor moves by 2, to the comma.
    try {
      out.num = std::stod(s_.substr(i_), &used);
    } catch (...) {
      return false;
    }
    out.kind = Json::number;
    i_ += used;
    return used > 0;
  }

  // A reference, not a copy: the text must outlive the reader.
  const std::string& s_;
  std::size_t i_ = 0;
};

}  // namespace vpet::test
