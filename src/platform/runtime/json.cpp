/*
 * Builds JSON text by appending to one string, while one flag, need_comma_, tells the next key,
 * value or opening bracket whether to put a comma first. Nesting is not tracked, so callers must
 * pair begins with ends and follow each key with one value.
 */
#include "platform/runtime/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/runtime/ds.h"

namespace vpet::rt {

void JsonWriter::comma() {
  if (need_comma_) out_ += ',';
}

JsonWriter& JsonWriter::begin_object() {
  comma();
  out_ += '{';
  need_comma_ = false;
  return *this;
}

JsonWriter& JsonWriter::end_object() {
  out_ += '}';
  // The closed object is itself an element of its parent, so a following sibling needs a comma,
  // even after an empty object.
  need_comma_ = true;
  return *this;
}

JsonWriter& JsonWriter::begin_array() {
  comma();
  out_ += '[';
  need_comma_ = false;
  return *this;
}

JsonWriter& JsonWriter::end_array() {
  out_ += ']';
  need_comma_ = true;
  return *this;
}

JsonWriter& JsonWriter::key(std::string_view k) {
  comma();
  out_ += json_escape(k);
  out_ += ':';
  // The value after the colon must not get a comma.
  need_comma_ = false;
  return *this;
}

JsonWriter& JsonWriter::value(double d) {
  comma();
  if (!std::isfinite(d))
    out_ += "null";
  else
    out_ += num_to_string(d);
  need_comma_ = true;
  return *this;
}

JsonWriter& JsonWriter::value(std::string_view s) {
  comma();
  out_ += json_escape(s);
  need_comma_ = true;
  return *this;
}

JsonWriter& JsonWriter::value_bool(bool b) {
  comma();
  out_ += b ? "true" : "false";
  need_comma_ = true;
  return *this;
}

JsonWriter& JsonWriter::null() {
  comma();
  out_ += "null";
  need_comma_ = true;
  return *this;
}

std::string json_escape(std::string_view s) {
  std::string o = "\"";
  // Unsigned, so UTF-8 bytes from 0x80 up are not taken for control characters.
  for (unsigned char c : s) {
    switch (c) {
      case '"': o += "\\\""; break;
      case '\\': o += "\\\\"; break;
      case '\n': o += "\\n"; break;
      case '\r': o += "\\r"; break;
      case '\t': o += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          o += buf;
        } else {
          o += char(c);
        }
    }
  }
  o += '"';
  return o;
}

}  // namespace vpet::rt
