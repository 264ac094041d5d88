/*
 * Converts between UTF-8 and Johab at run time, using the code tables and index functions of the
 * header. Towards Johab, each step decodes one UTF-8 character and writes one byte, two bytes or a
 * question mark. On the way back, a byte from 0x80 up takes the next byte with it, the pair is
 * split into three 5-bit codes, and the character they stand for is written as UTF-8. Bad input
 * stops neither direction: it leaves a substitute, and the loop moves on by at least one byte.
 */
#include "common/johab.h"

#include <cstring>

namespace common {

namespace johab_detail {

void unsupported_character_in_johab_literal() {}

} // namespace johab_detail

namespace {

using namespace johab_detail;

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t HANGUL_FILLER = 0x3164;
// With bit 15 set, these bounds span the initial codes 1 to 20; the low two bits of the lead byte
// already belong to the medial.
constexpr unsigned LEAD_FIRST = 0x84, LEAD_LAST = 0xD3; // lead bytes of Hangul codes

// The compatibility consonant whose lone code uses this initial or final
// code. A letter that can start a syllable is always written as an initial,
// so a final-only code of such a letter has no character (as in iconv).
char32_t consonant_of_initial(unsigned code) {
    for (char32_t c = 0; c < 30; ++c)
        if (CONSONANT_CODES[c].initial == code) return CONSONANT_FIRST + c;
    return REPLACEMENT;
}

char32_t consonant_of_final(unsigned code) {
    for (char32_t c = 0; c < 30; ++c)
        if (CONSONANT_CODES[c].initial == 0 && CONSONANT_CODES[c].final == code)
            return CONSONANT_FIRST + c;
    return REPLACEMENT;
}

char32_t decode_hangul(unsigned lead, unsigned trail) {
    if (lead < LEAD_FIRST || lead > LEAD_LAST) return REPLACEMENT;
    const unsigned code = (lead << 8) | trail;
    const int i = johab_initial_index((code >> 10) & 0x1F);
    const int m = johab_medial_index((code >> 5) & 0x1F);
    const int f = johab_final_index(code & 0x1F);
    if (i < 0 || m < 0 || f < 0) return REPLACEMENT;
    // Index 0 is the fill, so initial and medial drop by one while the final keeps its 0. 0xD065
    // gives 19, 1 and 4: (18 * 21 + 0) * 28 + 4 = 10588, which is U+D55C.
    if (i > 0 && m > 0)
        return SYLLABLE_FIRST + static_cast<char32_t>(((i - 1) * 21 + m - 1) * 28 + f);
    if (i > 0 && f == 0) return consonant_of_initial((code >> 10) & 0x1F);
    if (i == 0 && m > 0 && f == 0) return VOWEL_FIRST + static_cast<char32_t>(m - 1);
    if (i == 0 && m == 0 && f > 0) return consonant_of_final(code & 0x1F);
    if (i == 0 && m == 0 && f == 0) return HANGUL_FILLER;
    return REPLACEMENT; // an initial and a final without a vowel
}

// Three bytes are enough, as no character passed in lies above U+FFFD.
void append_utf8(std::string& out, char32_t c) {
    const auto put = [&](char32_t v) { out += static_cast<char>(v); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string utf8_to_johab(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const Utf8Char c = next_utf8(utf8, pos);
        pos += c.length;
        const uint16_t code = c.ok ? johab_of_char(c.code) : 0;
        // ASCII is tested first because its Johab lookup gives 0, which would turn it into a
        // question mark.
        if (c.ok && c.code < 0x80) {
            out += static_cast<char>(c.code);
        } else if (code != 0) {
            out += static_cast<char>(code >> 8);
            out += static_cast<char>(code & 0xFF);
        } else {
            out += '?';
        }
    }
    return out;
}

std::string johab_to_utf8(const char* bytes, size_t length) {
    std::string out;
    out.reserve(length * 3 / 2 + 1);
    for (size_t i = 0; i < length;) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            i += 1;
        } else if (i + 1 < length) {
            append_utf8(out, decode_hangul(lead, static_cast<unsigned char>(bytes[i + 1])));
            i += 2;
        } else {
            append_utf8(out, REPLACEMENT);
            i += 1;
        }
    }
    return out;
}

std::string johab_to_utf8(const char* zero_terminated) {
    return johab_to_utf8(zero_terminated, std::strlen(zero_terminated));
}

} // namespace common
