#include "editor/recovery_file.h"

#include <cctype>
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
#include "platform/dos_files.h"

namespace editor {

namespace {

bool g_active = false;
int g_open_event_cell = -1;
bool g_per_user = false;
std::string g_last_written;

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
    std::error_code ec;
    const std::string here = std::filesystem::current_path(ec).string();
    uint32_t h = 2166136261u; // FNV-1a
    for (unsigned char c : here) h = (h ^ c) * 16777619u;
    std::string last = std::filesystem::path(here).filename().string(), safe;
    for (char c : last) safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '-') ? c : '_';
    char hex[12];
    std::snprintf(hex, sizeof hex, "%08x", h);
    return per_user_recovery_folder() + "/" + (safe.empty() ? "root" : safe) + "-" + hex;
}

// A .Rnn name that is free, or "".
std::string free_set_aside_name(const std::string& stem) {
    for (int n = 1; n <= MOST_SET_ASIDE; ++n) {
        char ext[8];
        std::snprintf(ext, sizeof ext, ".R%02d", n);
        const std::string name = stem + ext;
        if (!platform::file_exists(name.c_str())) return name;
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
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && *state == '/') return std::string(state) + "/glimmore";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.local/state/glimmore";
}

std::string pending_recovery_file() {
    const std::string name = recovery_stem() + ".REC";
    return platform::file_exists(name.c_str()) ? platform::dos_file_name(name.c_str()) : "";
}

std::string set_recovery_aside() {
    const std::string pending = pending_recovery_file();
    const std::string to = free_set_aside_name(recovery_stem());
    if (pending.empty() || to.empty() || std::rename(pending.c_str(), to.c_str()) != 0) return "";
    return to;
}

bool load_recovery_file() {
    const std::string pending = pending_recovery_file();
    std::FILE* f = pending.empty() ? nullptr : platform::open_file(pending.c_str(), "rb");
    if (!f) return false;
    std::unique_ptr<data::DataImage> image(new (std::nothrow) data::DataImage{});
    const bool whole = image && std::fread(image.get(), sizeof *image, 1, f) == 1;
    std::fclose(f);
    if (!whole) return false; // a recovery file is always written whole
    data::data_image = *image;
    data::load_definitions();
    return true;
}

bool write_recovery_file() {
    if (!g_active || edit_changed != 1) return false;
    const std::string stem = recovery_stem();
    if (g_per_user) {
        std::error_code ec;
        std::filesystem::create_directories(per_user_recovery_folder(), ec);
    }
    // One waiting to be dealt with is never replaced.
    std::string target = stem + ".REC";
    if (platform::file_exists(target.c_str())) target = free_set_aside_name(stem);
    g_last_written = target.empty() ? stem + ".REC" : target;
    // The image in memory holds the pictures and place records as edited;
    // the definitions (and the record of an open event menu) join it in a
    // copy, as a save would store them.
    std::unique_ptr<data::DataImage> copy(new (std::nothrow) data::DataImage(data::data_image));
    if (copy) store_open_place(*copy);
    const bool written = copy && !target.empty() &&
                         (std::memcpy(copy->blocks[data::DEFINITION_BLOCK], &data::definitions,
                                      sizeof data::definitions),
                          platform::write_file_atomic(target.c_str(), copy.get(), sizeof *copy));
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
}
} // namespace detail

} // namespace editor
