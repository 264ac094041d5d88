// export and import: a data file as JSON and back.
#include <iostream>
#include <memory>

#include "tool/command_table.h"
#include "tool/commands.h"
#include "tool/game_json.h"
#include "tool/json_file.h"
#include "tool/tool_files.h"

namespace tool {

namespace {

// The image is filled from the file, turned into a Json value and then into text, which is written
// only once it is complete.
int run_export(const Invocation& inv) {
    auto image = std::make_unique<data::DataImage>();
    if (!load_game_file(inv.operands[0], *image)) return EXIT_ERROR;
    const std::string text = dump_json(export_game(*image));
    // Options are kept by long name, so -o and --output both arrive as "output". Without either,
    // "-" stands for standard output.
    return write_output(inv.value("output", "-"), text.data(), text.size()) ? EXIT_OK : EXIT_ERROR;
}

int run_import(const Invocation& inv) {
    const std::string& in = inv.operands[0];
    auto image = std::make_unique<data::DataImage>();
    // The lambda fills the image from the parsed JSON. When the import fails, the function returns
    // before write_output, so an existing data file keeps its contents.
    const bool imported = import_json_file(
        in, [&](const Json& json, Warnings& warnings) { import_game(json, *image, warnings); });
    if (!imported) return EXIT_ERROR;
    // The image is written as it lies in memory: the layout of DataImage is the file format, and
    // its size is the length of the file.
    return write_output(inv.value("output", "glimmore.dat"), image.get(), sizeof *image)
               ? EXIT_OK
               : EXIT_ERROR;
}

} // namespace

// Exactly one operand is accepted, so run_export can read operands[0] without a check.
Command export_command() {
    return {"export",
            "GAME.dat [-o OUT.json]",
            "Write a data file as JSON",
            "Every definition, place record and picture, pretty-printed with field names:\n"
            "texts in UTF-8, the map as 20 rows of '#' (wall) and '.' (path), values at\n"
            "their defaults left out. Importing the JSON gives the same bytes back, for any\n"
            "file: stored bytes the fields do not show are kept in \"raw\" members.\n"
            "A short file reads as the program reads it (the rest zero), a long one up to\n"
            "192000 bytes.\n",
            {{"output", 'o', OptArg::text, "FILE", "write to FILE instead of standard output"}},
            1,
            1,
            run_export};
}

// The default file name stands both in the option's help text and in run_import; change the two
// together.
Command import_command() {
    return {
        "import",
        "IN.json [-o GAME.dat]",
        "Write a data file from JSON",
        "Reads a game as export writes it, or as written by hand (anything left out\n"
        "takes the value of a new data file). A mistake is reported with the JSON path\n"
        "of the value (line and column for a syntax error) and nothing is written: bad\n"
        "JSON, an unknown member, a text with no Johab form or too long for its field,\n"
        "a number that does not fit its field. A number the editor would not allow but\n"
        "that fits its field is a warning, and is written. The data file is replaced\n"
        "whole, never half written. IN.json may be - for standard input.\n",
        {{"output", 'o', OptArg::text, "FILE", "the data file to write (default glimmore.dat)"}},
        1,
        1,
        run_import};
}

} // namespace tool
