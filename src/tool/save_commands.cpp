// save: a save game as JSON and back.
#include <iostream>

#include "tool/commands.h"
#include "tool/json_file.h"
#include "tool/save_json.h"
#include "tool/tool_files.h"

namespace tool {

namespace {

int run_save(const Invocation& inv) {
    const std::string& in = inv.operands[0];
    if (!inv.has("import")) {
        std::vector<uint8_t> state;
        // Success leaves state at exactly data::PLAY_STATE_SIZE bytes, whatever the file's length,
        // which is what export_save requires.
        if (!load_save_file(in, state)) return EXIT_ERROR;
        const std::string text = dump_json(export_save(state));
        return write_output(inv.value("output", "-"), text.data(), text.size()) ? EXIT_OK
                                                                                : EXIT_ERROR;
    }
    // Export can fall back to standard output, but import insists on a named target and checks for
    // it before reading anything. An explicit -o - still sends the bytes to standard output.
    if (!inv.has("output")) {
        std::cerr << "glimmore-tool: save --import needs -o FILE.SAV\n";
        return EXIT_ERROR;
    }
    // Starts empty; import_save fills it through the lambda's reference capture. It is written out
    // only when import_json_file reports success, so a failed import leaves an existing save file
    // alone.
    std::vector<uint8_t> state;
    const bool imported = import_json_file(
        in, [&](const Json& json, Warnings& warnings) { import_save(json, state, warnings); });
    if (!imported) return EXIT_ERROR;
    // The empty default is never needed, as the check above has made sure of -o.
    return write_output(inv.value("output", ""), state.data(), state.size()) ? EXIT_OK : EXIT_ERROR;
}

} // namespace

Command save_command() {
    return {
        "save",
        "FILE.SAV [-o OUT.json] | --import IN.json -o FILE.SAV",
        "Write a save game as JSON, or back",
        "The hero's numbers and position, the items held and equipped, the switches that\n"
        "are on, the places whose once-only event is done, and every enemy instance\n"
        "(columns and rows from 1, as in the game JSON). Importing the JSON gives the same\n"
        "3178 bytes back; mistakes are reported as by import, and nothing is written.\n",
        {{"import", 0, OptArg::none, "", "read JSON and write the save game"},
         {"output", 'o', OptArg::text, "FILE", "write to FILE (export: default standard output)"}},
        1,
        1,
        run_save};
}

} // namespace tool
