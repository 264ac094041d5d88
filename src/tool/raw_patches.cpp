/*
 * Finds where two byte images differ and stores the differing runs as JSON, then puts such runs
 * back over an image. Export takes the bytes from the actual data, so applying its patches to the
 * same rebuilt image gives the actual one again.
 */
#include "tool/raw_patches.h"

#include <cstring>

namespace tool {

namespace {
constexpr size_t JOIN_GAP = 8;        // runs closer than this become one patch
constexpr size_t BYTES_PER_LINE = 32; // hex digits per line: 64
} // namespace

// Walks actual and reads rebuilt at the same index, so rebuilt must be at least as long.
Json export_patches(std::span<const uint8_t> actual, std::span<const uint8_t> rebuilt) {
    Json list = Json::array();
    size_t i = 0;
    const size_t n = actual.size();
    while (i < n) {
        if (actual[i] == rebuilt[i]) {
            ++i;
            continue;
        }
        size_t end = i + 1, last_diff = i;
        // Differences at 100 and 108 become one patch of 9 bytes, the 7 equal ones between them
        // included; at 100 and 109 they stay two. The length below ends at the last difference, so
        // the equal bytes read ahead are not stored.
        while (end < n && end - last_diff <= JOIN_GAP) {
            if (actual[end] != rebuilt[end]) last_diff = end;
            ++end;
        }
        const size_t length = last_diff + 1 - i;
        Json patch = Json::object();
        patch["offset"] = i;
        patch["bytes"] = hex_lines(actual.subspan(i, length), BYTES_PER_LINE);
        list.push_back(std::move(patch));
        i = last_diff + 1;
    }
    return list.empty() ? Json() : list;
}

void import_patches(const Json& value, const std::string& path, std::span<uint8_t> image) {
    require_array(value, path, SIZE_MAX);
    for (size_t k = 0; k < value.size(); ++k) {
        const std::string at = element_path(path, k);
        require_object(value[k], at);
        for (const auto& [key, member] : value[k].items())
            if (key != "offset" && key != "bytes")
                throw ImportError(member_path(at, key), "unknown member \"" + key + "\"");
        // Must come before the lookups below: on a const Json, operator[] with a missing key is
        // undefined.
        if (!value[k].contains("offset") || !value[k].contains("bytes"))
            throw ImportError(at, "a patch needs \"offset\" and \"bytes\"");
        const auto offset =
            static_cast<size_t>(require_integer(value[k]["offset"], member_path(at, "offset"), 0,
                                                static_cast<int64_t>(image.size()) - 1));
        const std::string bytes = read_hex(value[k]["bytes"], member_path(at, "bytes"));
        // In an image of 100 bytes, offset 98 takes 2 bytes but not 3.
        if (offset + bytes.size() > image.size())
            throw ImportError(member_path(at, "bytes"), "runs past the end of the file (" +
                                                            std::to_string(image.size()) +
                                                            " bytes)");
        // Patches are applied in list order, so where two overlap the later one wins.
        std::memcpy(image.data() + offset, bytes.data(), bytes.size());
    }
}

} // namespace tool
