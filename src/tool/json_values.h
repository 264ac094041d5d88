// Reading and writing the JSON forms of single values: numbers that must
// fit their field, texts as UTF-8 that become Johab, byte strings as hex.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

#include "tool/json_diagnostics.h"

namespace tool {

using Json = nlohmann::ordered_json;

// An integer JSON value in lo..hi, or an ImportError naming path.
int64_t require_integer(const Json& value, const std::string& path, int64_t lo, int64_t hi);
const std::string& require_string(const Json& value, const std::string& path);
void require_object(const Json& value, const std::string& path);
void require_array(const Json& value, const std::string& path, size_t max_size);

// Lower-case hex of the bytes, and back (an odd length or a non-hex digit is
// an ImportError). A hex value may be one string or an array of strings that
// are joined.
std::string to_hex(std::span<const uint8_t> bytes);
Json hex_lines(std::span<const uint8_t> bytes, size_t bytes_per_line);
std::string read_hex(const Json& value, const std::string& path);

// The Johab bytes of a UTF-8 text, or an ImportError when a character has no
// Johab form.
std::string johab_of(const std::string& utf8, const std::string& path);

// A text field of the image as JSON: a string when importing that string
// over the default bytes gives the stored bytes again, else
// {"text": ..., "raw": hex of the whole field}.
Json export_text(std::span<const uint8_t> stored, std::span<const uint8_t> defaults);
// Writes a JSON text into the field (whose bytes start as the defaults): at
// most the field's size less its terminator; longer than editor_max, the
// longest the editor allows, is a warning.
void import_text(const Json& value, const std::string& path, std::span<uint8_t> field,
                 size_t editor_max, Warnings& warnings);

} // namespace tool
