#include "editor/number_fields.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "common/le.h"
#include "console/text_window.h"
#include "data/limits.h"
#include "input/keyboard.h"
#include "widgets/colours.h"
#include "widgets/text_field.h"

namespace editor {

namespace {

constexpr int WIDE_FIELD_OFFSET = 9; // the wide field starts nine cells after the label
constexpr int LONG_FIELD_LENGTH = 8;
constexpr int SMALL_FIELD_LENGTH = 4;

int64_t force_into(int64_t value, int64_t maximum) {
    if (value < 0) return 0;
    return value > maximum ? maximum : value;
}

// The C atol rule on a field of at most eight characters: leading blanks,
// an optional sign, then digits up to the first non-digit; no digits gives 0.
// A longer run of digits than 32 bits hold counts as 0xFFFFFFFF.
int64_t text_to_number(const char* text) {
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    constexpr uint64_t CAP = 0xFFFFFFFF;
    uint64_t n = 0;
    if (std::from_chars(p, p + std::strlen(p), n).ec == std::errc::result_out_of_range || n > CAP)
        n = CAP;
    return negative ? -static_cast<int64_t>(n) : static_cast<int64_t>(n);
}

// The label, then a field of `length` characters right after it, in fg on
// bg; the edited text is read back as a number.
int64_t edit_labelled(int col, int row, int fg, int bg, int64_t shown, const char* label,
                      int length) {
    const int n = static_cast<int>(std::strlen(label));
    input::flush_keys();
    char text[widgets::TEXT_FIELD_MAX_LENGTH + 1] = {};
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(shown));
    widgets::save_and_set_colours(fg, bg);
    console::console_printf_cell(col, row, "%s", label);
    widgets::text_field(col + n, row, fg, bg, text, length, true);
    const int64_t typed = text_to_number(text);
    widgets::restore_colours();
    return typed;
}

} // namespace

void clear_strip(int col, int row, int bg) {
    widgets::save_and_set_colours(15, bg);
    console::console_printf_cell(col, row, "%40s", "");
    widgets::restore_colours();
}

int32_t edit_wide_number(int col, int row, int32_t value, const char* label, int bg) {
    clear_strip(col, row, bg);
    input::flush_keys();
    char text[LONG_FIELD_LENGTH + 1] = {};
    std::snprintf(text, sizeof text, "%ld",
                  static_cast<long>(force_into(value, data::NUMBER_LIMIT)));
    widgets::set_colours(15, bg);
    clear_strip(col, row, bg);
    console::console_printf_cell(col, row, "%s:", label);
    widgets::text_field(col + WIDE_FIELD_OFFSET, row, 15, bg, text, LONG_FIELD_LENGTH, true);
    const auto typed = static_cast<int32_t>(force_into(text_to_number(text), data::NUMBER_LIMIT));
    clear_strip(col, row, bg);
    return typed;
}

int16_t edit_small_number(int col, int row, int fg, int bg, int16_t value, const char* label,
                          int16_t maximum) {
    // A longer text than the field holds is cut to the field by the line editor.
    const int64_t typed =
        edit_labelled(col, row, fg, bg, force_into(value, maximum), label, SMALL_FIELD_LENGTH);
    return static_cast<int16_t>(force_into(common::wrap16(typed), maximum));
}

int32_t edit_long_number(int col, int row, int fg, int bg, int32_t value, const char* label,
                         int32_t maximum) {
    const int64_t typed =
        edit_labelled(col, row, fg, bg, force_into(value, maximum), label, LONG_FIELD_LENGTH);
    return static_cast<int32_t>(force_into(common::wrap32(typed), maximum));
}

} // namespace editor
