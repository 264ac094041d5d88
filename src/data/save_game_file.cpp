/*
 * Moves the global play state to and from disk as raw bytes, without header or conversion, because
 * the record's layout is itself the file format.
 */
#include "data/save_game_file.h"

#include <cstdio>

#include "data/globals.h"
#include "platform/files/dos_files.h"

namespace data {

bool write_play_state_file(const char* path) {
    return platform::write_file_atomic(path, &play_state, sizeof play_state);
}

bool read_play_state_file(const char* path) {
    std::FILE* f = platform::open_file(path, "rb");
    if (!f) return false;
    std::fread(&play_state, 1, sizeof play_state, f);
    std::fclose(f);
    return true;
}

} // namespace data
