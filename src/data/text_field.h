// Fixed-size text fields of the records: zero-terminated Johab strings that
// may come from any file, so a field without its terminating zero is read up
// to its size and never beyond.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace data {

// Longest prefix of text, at most max_bytes long, that does not split a
// two-byte Johab character (a byte of 0x80 or above starts one).
constexpr size_t johab_prefix_length(std::string_view text, size_t max_bytes) {
    const size_t limit = text.size() < max_bytes ? text.size() : max_bytes;
    size_t n = 0;
    while (n < limit) {
        const size_t width = static_cast<uint8_t>(text[n]) >= 0x80 ? 2 : 1;
        if (n + width > limit) break;
        n += width;
    }
    return n;
}

// A name that is empty or begins with a space does not exist for play mode.
constexpr bool name_present(std::string_view name) {
    return !name.empty() && name[0] != ' ';
}

template <size_t N> struct TextField {
    static_assert(N >= 1);
    static constexpr size_t capacity = N - 1; // longest text that keeps its terminator

    char bytes[N];

    constexpr std::string_view view() const {
        size_t n = 0;
        while (n < N && bytes[n] != 0) ++n;
        return {bytes, n};
    }
    constexpr size_t length() const { return view().size(); }
    constexpr bool empty() const { return bytes[0] == 0; }
    constexpr bool present() const { return name_present(view()); }
    constexpr bool operator==(std::string_view text) const { return view() == text; }

    // Stores text cut to the field (whole characters only) with its
    // terminator; the bytes after the terminator stay as they were, as a
    // string copy leaves them.
    constexpr void assign(std::string_view text) {
        const size_t n = johab_prefix_length(text, capacity);
        for (size_t i = 0; i < n; ++i) bytes[i] = text[i];
        bytes[n] = 0;
    }
    constexpr void clear() { bytes[0] = 0; }
};

// The text of entry i of a table of fields, empty when i is out of range.
template <size_t N, size_t Count>
constexpr std::string_view text_at(const TextField<N> (&table)[Count], long long i) {
    return i >= 0 && static_cast<unsigned long long>(i) < Count ? table[i].view()
                                                                : std::string_view{};
}

} // namespace data
