// JSON files in and out: parse errors become ImportErrors with line and
// column; diagnostics are printed in one form, "FILE:LINE:COLUMN: ...".
#pragma once

#include <functional>
#include <string>

#include "tool/json_diagnostics.h"
#include "tool/json_values.h"

namespace tool {

// Parses text; a syntax error or a member given twice in one object is an
// ImportError.
Json parse_json(const std::string& text);

void print_error(const std::string& file, const ImportError& e);
void print_warnings(const std::string& file, const Warnings& warnings);

using JsonImport = std::function<void(const Json&, Warnings&)>;

// Parses the text and runs import over it: every refusal, the parser's, the
// import's or the JSON library's, is an ImportError.
void import_json_text(const std::string& text, const JsonImport& import, Warnings& warnings);

// Reads the JSON file ("-": standard input) and runs import_json_text over it, printing its
// warnings; an ImportError is printed with "nothing written". False when the
// file could not be read or the import failed.
bool import_json_file(const std::string& path, const JsonImport& import);

// Pretty-printed (two spaces), UTF-8 as it is, ending in a line break.
std::string dump_json(const Json& json);

} // namespace tool
