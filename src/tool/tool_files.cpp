/*
 * Moves whole files between memory and the disk or the standard streams, with "-" standing for
 * standard input or output. read_file hands a failure back as text, while write_output and the two
 * loaders print it to standard error and return false, so their callers need no message of their
 * own. Both loaders go through load_fixed, which fits a file of any length to a record of fixed
 * size.
 */
#include "tool/tool_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "data/play_state.h"
#include "platform/files/dos_files.h"
#include "platform/os/files.h"

namespace tool {

namespace {

// Appends until a read returns 0 bytes, which means either the end or an error; ferror tells them
// apart. What was read before an error stays in out.
bool read_all(std::FILE* in, std::vector<uint8_t>& out) {
    uint8_t buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        out.insert(out.end(), buffer, buffer + n);
    return !std::ferror(in);
}

// The target must have room for size bytes and is left untouched when the file cannot be read. A
// wrong length earns only a note: a 3000-byte save game fills the first 3000 of 3178 bytes and
// leaves 178 zeros.
bool load_fixed(const std::string& path, uint8_t* target, size_t size, const char* what) {
    const FileBytes file = read_file(path);
    if (!file.error.empty()) {
        std::cerr << "glimmore-tool: " << file.error << "\n";
        return false;
    }
    const size_t n = std::min(size, file.bytes.size());
    std::memset(target, 0, size);
    if (n > 0) std::memcpy(target, file.bytes.data(), n); // an empty file has no data()
    if (file.bytes.size() < size)
        std::cerr << "glimmore-tool: note: " << path << " has " << file.bytes.size() << " bytes, a "
                  << what << " " << size << "; the rest reads as zero, as the program reads it\n";
    else if (file.bytes.size() > size)
        std::cerr << "glimmore-tool: note: " << path << " has " << file.bytes.size() << " bytes, a "
                  << what << " " << size
                  << "; the bytes after those are ignored, as the program ignores them\n";
    return true;
}

} // namespace

FileBytes read_file(const std::string& path) {
    FileBytes out;
    if (path == "-") {
        if (!read_all(stdin, out.bytes)) out.error = "cannot read standard input";
        return out;
    }
    // Only a plain file: a FIFO or device in its place would block or never end.
    const platform::os::PlainFile in = platform::os::open_plain_file(path);
    if (in.failure == platform::os::OpenFailure::cannot_open) {
        out.error = "cannot open " + path + ": " + std::strerror(in.error);
    } else if (in.failure == platform::os::OpenFailure::not_plain) {
        out.error = path + " is not a plain file";
    } else {
        if (!read_all(in.file, out.bytes))
            out.error = "cannot read " + path + ": " + std::strerror(errno);
        // Closed only after the message is built, since fclose may change errno.
        std::fclose(in.file);
    }
    return out;
}

bool write_output(const std::string& path, const void* data, size_t size) {
    if (path == "-") {
        std::cout.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        // Buffered output may fail only when flushed, so the stream is tested after this.
        std::cout.flush();
        if (std::cout) return true;
        std::cerr << "glimmore-tool: cannot write to standard output\n";
        return false;
    }
    if (platform::write_file_atomic(path.c_str(), data, size)) return true;
    std::cerr << "glimmore-tool: cannot write " << path << ": " << std::strerror(errno) << "\n";
    return false;
}

// Fills the blocks as one run of bytes from the first one's start, so they must lie in file order
// without gaps.
bool load_game_file(const std::string& path, data::DataImage& image) {
    return load_fixed(path, &image.blocks[0][0], data::DATA_FILE_SIZE, "data file has");
}

bool load_save_file(const std::string& path, std::vector<uint8_t>& state) {
    // Sets the length load_fixed is given below and drops any earlier contents.
    state.assign(data::PLAY_STATE_SIZE, 0);
    return load_fixed(path, state.data(), state.size(), "save game has");
}

} // namespace tool
