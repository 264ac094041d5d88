// Editing a fixed-size text field of the definitions with text_field. A
// field read from a file may lack its terminating zero, and the line editor
// measures its text, so the edit runs on a terminated copy that goes back
// into the field byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data/text_field.h"
#include "editor/editor_state.h"
#include "platform/host/host.h"
#include "widgets/text_field.h"

namespace editor {

template <size_t N>
int16_t edit_text_field(int col, int row, int fg, int bg, data::TextField<N>& field, int max_length,
                        bool keep) {
    static_assert(N >= 2);
    if (max_length > static_cast<int>(N) - 1) max_length = static_cast<int>(N) - 1;
    char text[N];
    std::memcpy(text, field.bytes, N);
    if (field.length() == N) text[data::johab_prefix_length(field.view(), N - 1)] = 0;
    int16_t key = 0;
    try {
        key = widgets::text_field(col, row, fg, bg, text, max_length, keep);
    } catch (const platform::QuitRequested&) {
        // The program ends with the field half typed: what was typed is
        // part of the work, for the leave question and the recovery file.
        if (std::memcmp(field.bytes, text, N) != 0) edit_changed = 1;
        std::memcpy(field.bytes, text, N);
        throw;
    }
    std::memcpy(field.bytes, text, N);
    return key;
}

// The text of a field as a terminated string for printing.
template <size_t N> struct PrintableText { char text[N + 1]; };
template <size_t N> PrintableText<N> printable(const data::TextField<N>& field) {
    PrintableText<N> p{};
    const auto v = field.view();
    std::memcpy(p.text, v.data(), v.size());
    p.text[v.size()] = 0;
    return p;
}

} // namespace editor
