#include "input/line_text.h"

#include <cstring>

namespace input {

namespace {

void cut_before_last(uint8_t* text, int field_len, int room) {
    // Cut at field_len - room, or one byte earlier when a two-byte character
    // starts there, so that none is left half.
    int at = field_len - room;
    if (at - 1 >= 0 && is_lead_at(text, at - 1))
        text[at - 1] = 0;
    else if (at >= 0)
        text[at] = 0;
}

void insert_spaces(uint8_t* text, int field_len, int i, int n) {
    int len = text_length(text);
    if (i < 0 || i > len || len + n > field_len) return;
    std::memmove(text + i + n, text + i, static_cast<size_t>(len - i + 1));
    std::memset(text + i, ' ', static_cast<size_t>(n));
}

} // namespace

int text_length(const uint8_t* text) {
    return static_cast<int>(std::strlen(reinterpret_cast<const char*>(text)));
}

bool is_lead_at(const uint8_t* text, int i) {
    int len = text_length(text);
    // Up to the last byte but one; on a text shorter than two bytes the
    // limit wraps around and only the first byte can qualify.
    if (i < 0 || i > len || (len >= 2 && i > len - 2)) return false;
    if (text[i] < 0x80) return false;
    int j = 0;
    while (j < i) j += text[j] >= 0x80 ? 2 : 1;
    return j == i;
}

void delete_char_at(uint8_t* text, int i) {
    int len = text_length(text);
    if (i < 0 || i >= len) return;
    int n = is_lead_at(text, i) ? 2 : 1;
    if (i + n > len) n = len - i;
    std::memmove(text + i, text + i + n, static_cast<size_t>(len - i - n));
    std::memset(text + len - n, 0, static_cast<size_t>(n));
}

void insert_blank(uint8_t* text, int field_len, int i) {
    if (text_length(text) > field_len - 1) cut_before_last(text, field_len, 1);
    insert_spaces(text, field_len, i, 1);
}

void insert_two_blanks(uint8_t* text, int field_len, int i) {
    if (text_length(text) > field_len - 2) cut_before_last(text, field_len, 2);
    insert_spaces(text, field_len, i, 2);
}

void move_left(const uint8_t* text, int16_t& index) {
    if (index <= 0) return;
    index = static_cast<int16_t>(index - (is_lead_at(text, index - 2) ? 2 : 1));
}

bool move_right(const uint8_t* text, int field_len, int16_t& index) {
    if (text[index] == 0) return false;
    int16_t old = index;
    if (is_lead_at(text, index)) {
        if (index < field_len - 2) index = static_cast<int16_t>(index + 2);
    } else if (index < field_len - 1) {
        ++index;
    }
    return index > old;
}

} // namespace input
