// diff: the fields two data files differ in.
#include <algorithm>
#include <iostream>
#include <memory>

#include "tool/commands.h"
#include "tool/game_diff.h"
#include "tool/tool_files.h"

namespace tool {

namespace {

// What the program does not read: the length of a file that is not exactly
// 192000 bytes, and bytes past that.
std::vector<FieldChange> file_changes(const std::string& a_path, const std::string& b_path) {
    // The files are read again because a DataImage has a fixed size and cannot tell how long its
    // file was.
    const FileBytes a = read_file(a_path), b = read_file(b_path);
    if (a.bytes == b.bytes) return {};
    std::vector<FieldChange> changes;
    // Files of different sizes give one entry for the size, and their tails are not compared. With
    // equal sizes only the part from byte 192000 on counts: two files of 192010 bytes that differ
    // at offset 192005 give the second entry. For two files of 1000 bytes std::min makes both
    // ranges empty, as diff_games covers such bytes.
    if (a.bytes.size() != b.bytes.size())
        changes.push_back({"file size", std::to_string(a.bytes.size()) + " bytes",
                           std::to_string(b.bytes.size()) + " bytes"});
    else if (!std::equal(a.bytes.begin() + std::min(a.bytes.size(), data::DATA_FILE_SIZE),
                         a.bytes.end(),
                         b.bytes.begin() + std::min(b.bytes.size(), data::DATA_FILE_SIZE)))
        changes.push_back({"bytes past " + std::to_string(data::DATA_FILE_SIZE),
                           "(not read by the program)", "(others)"});
    return changes;
}

int run_diff(const Invocation& inv) {
    auto a = std::make_unique<data::DataImage>();
    auto b = std::make_unique<data::DataImage>();
    if (!load_game_file(inv.operands[0], *a) || !load_game_file(inv.operands[1], *b))
        return EXIT_ERROR;
    auto changes = diff_games(*a, *b);
    // Added after the field changes. Without them, two files alike in their first 192000 bytes but
    // not beyond would end with EXIT_OK.
    for (FieldChange& c : file_changes(inv.operands[0], inv.operands[1]))
        changes.push_back(std::move(c));
    for (const FieldChange& c : changes)
        std::cout << c.path << ": " << c.old_value << " -> " << c.new_value << "\n";
    return changes.empty() ? EXIT_OK : EXIT_DIFFERENT;
}

} // namespace

// The two 2s are the least and the most operands. run_command enforces them, which lets run_diff
// read operands[0] and operands[1] directly.
Command diff_command() {
    return {"diff",
            "A.dat B.dat",
            "List the fields two data files differ in",
            "One line per field: its JSON path (entries named by their keys, e.g.\n"
            "places[3,5].talk[1] for column 3, row 5), the old and the new value, texts in\n"
            "UTF-8; \"(default)\" for a field at the value of a new data file. The edit\n"
            "password is never shown, only whether it changed. Enemy placements are named by\n"
            "their index. Bytes no field shows are told as raw[OFFSET] with both bytes in\n"
            "hex, and a file size other than 192000 or bytes past it as such: the two files\n"
            "are never called the same when any byte differs. Exit status 1 when the files\n"
            "differ, 0 when they are byte for byte the same.\n",
            {},
            2,
            2,
            run_diff};
}

} // namespace tool
