#include "editor/recovery_file.h"

#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>

#include "data/data_file.h"
#include "data/globals.h"
#include "editor/editor_state.h"
#include "editor/reset_state.h"
#include "platform/files/dos_files.h"
#include "platform/os/files.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"

namespace editor {

namespace {

bool g_active = false;
int g_open_event_cell = -1;
bool g_per_user = false;
std::string g_last_written;
std::string g_continued;

constexpr int MOST_SET_ASIDE = 99;

// The open cell's record into the copy, as store_place puts it into the image.
void store_open_place(data::DataImage& image) {
    const auto bytes = data::place_bytes(image, g_open_event_cell);
    if (bytes.empty()) return;
    constexpr size_t trailer = offsetof(data::PlaceRecord, trailer);
    std::memcpy(bytes.data(), &data::place_buffer, trailer);
    std::memcpy(bytes.data() + trailer, &data::definitions, data::PLACE_TRAILER_SIZE);
}

// The recovery files' name without its extension: "GLIMMORE" in the
// working folder, or in the per-user folder a name that tells the working
// folders apart (its last part and a hash of its whole path).
std::string recovery_stem() {
    if (!g_per_user) return "GLIMMORE";
    const std::string here = platform::os::current_folder();
    uint32_t h = 2166136261u; // FNV-1a
    for (unsigned char c : here) h = (h ^ c) * 16777619u;
    std::string last = platform::os::utf8_of(platform::os::path_of(here).filename()), safe;
    for (char c : last) safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '-') ? c : '_';
    char hex[12];
    std::snprintf(hex, sizeof hex, "%08x", h);
    return per_user_recovery_folder() + "/" + (safe.empty() ? "root" : safe) + "-" + hex;
}

// The names a recovery file may have, in the order they are taken: n = 0 is
// the .REC that is offered back, 1 to 99 the .Rnn of those set aside.
std::string recovery_name(const std::string& stem, int n) {
    if (n == 0) return stem + ".REC";
    char ext[8];
    std::snprintf(ext, sizeof ext, ".R%02d", n);
    return stem + ext;
}

// Puts the recovery file under the first free name from `first` on, by
// `move` (which fails with EEXIST on a name taken meanwhile, and then the
// next is tried). The name taken, or "" when none was.
template <class Move> std::string first_free_name(const std::string& stem, int first, Move move) {
    for (int n = first; n <= MOST_SET_ASIDE; ++n) {
        const std::string name = recovery_name(stem, n);
        if (platform::file_exists(name.c_str())) continue;
        if (move(name)) return name;
        if (errno != EEXIST) return "";
    }
    return "";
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

int open_event_cell() {
    return g_open_event_cell;
}

void use_per_user_recovery_folder(bool per_user) {
    g_per_user = per_user;
}

std::string per_user_recovery_folder() {
    return platform::os::state_folder();
}

std::string pending_recovery_file() {
    const std::string name = recovery_stem() + ".REC";
    return platform::file_exists(name.c_str()) ? platform::dos_file_name(name.c_str()) : "";
}

std::string set_recovery_aside() {
    const std::string pending = pending_recovery_file();
    if (pending.empty()) return "";
    return first_free_name(recovery_stem(), 1, [&](const std::string& name) {
        return platform::rename_new(pending.c_str(), name.c_str());
    });
}

std::unique_ptr<data::DataImage> read_recovery_file() {
    const std::string pending = pending_recovery_file();
    std::FILE* f = pending.empty() ? nullptr : platform::open_file(pending.c_str(), "rb");
    if (!f) return nullptr;
    std::unique_ptr<data::DataImage> image(new (std::nothrow) data::DataImage{});
    const bool whole = image && std::fread(image.get(), sizeof *image, 1, f) == 1;
    std::fclose(f);
    if (!whole) return nullptr; // a recovery file is always written whole
    return image;
}

bool load_recovery_file() {
    const auto image = read_recovery_file();
    if (!image) return false;
    data::data_image = *image;
    data::load_definitions();
    return true;
}

std::string recovery_file_written() {
    const std::string pending = pending_recovery_file();
    return pending.empty() ? "" : platform::os::written_local_time(pending);
}

void continue_from_recovery_file(const std::string& name) {
    g_continued = name;
}

void remove_continued_recovery_file() {
    if (g_continued.empty()) return;
    platform::os::remove_file(g_continued);
    g_continued.clear();
}

bool write_recovery_file() {
    if (!g_active || edit_changed != 1) return false;
    const std::string stem = recovery_stem();
    if (g_per_user) {
        std::string ignored; // a folder that cannot be made fails the write below
        platform::os::make_folders(per_user_recovery_folder(), ignored);
    }
    // The image in memory holds the pictures and place records as edited;
    // the definitions (and the record of an open event menu) join it in a
    // copy, as a save would store them.
    std::unique_ptr<data::DataImage> copy(new (std::nothrow) data::DataImage(data::data_image));
    std::string target, tried;
    if (copy) {
        store_open_place(*copy);
        std::memcpy(copy->blocks[data::DEFINITION_BLOCK], &data::definitions,
                    sizeof data::definitions);
        // One waiting to be dealt with is never replaced, nor one that
        // another run makes meanwhile.
        target = first_free_name(stem, 0, [&](const std::string& name) {
            tried = name;
            return platform::write_new_file_atomic(name.c_str(), copy.get(), sizeof *copy);
        });
    }
    const bool written = !target.empty();
    g_last_written = written ? target : tried.empty() ? stem + ".REC" : tried;
    if (written)
        std::fprintf(stderr, "glimmore: unsaved changes of make mode kept in %s\n", target.c_str());
    else
        std::fprintf(stderr, "glimmore: unsaved changes of make mode could not be kept in %s\n",
                     g_last_written.c_str());
    return written;
}

const std::string& last_recovery_file() {
    return g_last_written;
}

namespace detail {
void reset_recovery_file() {
    g_active = false;
    g_open_event_cell = -1;
    g_per_user = false;
    g_last_written.clear();
    g_continued.clear();
}
} // namespace detail

} // namespace editor
