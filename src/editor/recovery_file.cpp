#include "editor/recovery_file.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "data/globals.h"
#include "editor/editor_state.h"
#include "platform/dos_files.h"

namespace editor {

namespace {

bool g_active = false;
int g_open_event_cell = -1;

// The open cell's record into the copy, as store_place puts it into the image.
void store_open_place(data::DataImage& image) {
    const auto bytes = data::place_bytes(image, g_open_event_cell);
    if (bytes.empty()) return;
    constexpr size_t trailer = offsetof(data::PlaceRecord, trailer);
    std::memcpy(bytes.data(), &data::place_buffer, trailer);
    std::memcpy(bytes.data() + trailer, &data::definitions, data::PLACE_TRAILER_SIZE);
}

} // namespace

void set_make_mode_active(bool active) {
    g_active = active;
}

bool make_mode_active() {
    return g_active;
}

void set_open_event_cell(int cell) {
    g_open_event_cell = cell;
}

bool write_recovery_file() {
    if (!g_active || edit_changed != 1) return false;
    // The image in memory holds the pictures and place records as edited;
    // the definitions (and the record of an open event menu) join it in a
    // copy, as a save would store them.
    std::unique_ptr<data::DataImage> copy(new (std::nothrow) data::DataImage(data::data_image));
    if (copy) store_open_place(*copy);
    const bool written =
        copy && (std::memcpy(copy->blocks[data::DEFINITION_BLOCK], &data::definitions,
                             sizeof data::definitions),
                 platform::write_file_atomic(RECOVERY_FILE_NAME, copy.get(), sizeof *copy));
    if (written)
        std::fprintf(stderr, "glimmore: unsaved changes of make mode kept in %s\n",
                     RECOVERY_FILE_NAME);
    else
        std::fprintf(stderr, "glimmore: unsaved changes of make mode could not be kept in %s\n",
                     RECOVERY_FILE_NAME);
    return written;
}

} // namespace editor
