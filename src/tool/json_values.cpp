/*
 * Checks JSON values and converts them to and from the bytes of a data file's fields. The require
 * functions refuse a wrong type or size with an ImportError that carries the path, and the hex and
 * text readers are built on them. Text goes out through export_text as a plain string when
 * importing that string would restore the same bytes, and otherwise as an object that carries the
 * raw bytes too. import_text takes both forms and relies on the field already holding its
 * defaults.
 */
#include "tool/json_values.h"

#include <algorithm>
#include <cstring>

#include "common/johab.h"
#include "common/utf8.h"

namespace tool {

namespace {

// The library calls every numeric type "number", so a refused 1.5 would read as "expected a whole
// number, found a number" without the special case.
std::string type_name(const Json& v) {
    return v.is_number_float() ? "a fraction" : std::string("a ") + v.type_name();
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The text up to its terminator (or the whole field when it has none).
std::string_view content_of(std::span<const uint8_t> field) {
    // The view points into the field itself, so it changes with the field and must not outlive it.
    const auto* p = reinterpret_cast<const char*>(field.data());
    return {p, static_cast<size_t>(std::find(field.begin(), field.end(), 0) - field.begin())};
}

} // namespace

int64_t require_integer(const Json& value, const std::string& path, int64_t lo, int64_t hi) {
    // A number written as 3.0 is stored as a float and is refused too, although its value is
    // whole.
    if (!value.is_number_integer())
        throw ImportError(path, "expected a whole number, found " + type_name(value));
    int64_t v;
    if (value.is_number_unsigned()) {
        const auto u = value.get<uint64_t>();
        // Checked before the cast, which would turn 18446744073709551615 into -1 and let it pass a
        // range that includes -1.
        if (u > static_cast<uint64_t>(INT64_MAX))
            throw ImportError(path, std::to_string(u) + " does not fit the field (" +
                                        std::to_string(lo) + ".." + std::to_string(hi) + ")");
        v = static_cast<int64_t>(u);
    } else {
        v = value.get<int64_t>();
    }
    if (v < lo || v > hi)
        throw ImportError(path, std::to_string(v) + " does not fit the field (" +
                                    std::to_string(lo) + ".." + std::to_string(hi) + ")");
    return v;
}

// The reference points into value, which must outlive its use.
const std::string& require_string(const Json& value, const std::string& path) {
    if (!value.is_string()) throw ImportError(path, "expected a string, found " + type_name(value));
    return value.get_ref<const std::string&>();
}

void require_object(const Json& value, const std::string& path) {
    if (!value.is_object())
        throw ImportError(path, "expected an object, found " + type_name(value));
}

// Only the upper bound is checked: shorter and empty arrays pass.
void require_array(const Json& value, const std::string& path, size_t max_size) {
    if (!value.is_array()) throw ImportError(path, "expected an array, found " + type_name(value));
    if (value.size() > max_size)
        throw ImportError(path, "has " + std::to_string(value.size()) +
                                    " elements, the field has room for " +
                                    std::to_string(max_size));
}

std::string to_hex(std::span<const uint8_t> bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Gives one string when the bytes fit on a line, else an array of strings: 70 bytes at 32 a line
// become 32, 32 and 6. bytes_per_line must be above zero, or the loop would not advance.
Json hex_lines(std::span<const uint8_t> bytes, size_t bytes_per_line) {
    if (bytes.size() <= bytes_per_line) return to_hex(bytes);
    Json lines = Json::array();
    for (size_t i = 0; i < bytes.size(); i += bytes_per_line)
        lines.push_back(to_hex(bytes.subspan(i, std::min(bytes_per_line, bytes.size() - i))));
    return lines;
}

std::string read_hex(const Json& value, const std::string& path) {
    std::string text;
    if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i)
            text += require_string(value[i], element_path(path, i));
    } else {
        text = require_string(value, path);
    }
    // Counted over the joined text, so a byte may be split between two lines: ["4", "f"] reads as
    // the single byte 0x4f. An empty string gives no bytes.
    if (text.size() % 2 != 0) throw ImportError(path, "hex bytes need an even number of digits");
    std::string out(text.size() / 2, '\0');
    for (size_t i = 0; i < out.size(); ++i) {
        const int hi = hex_digit(text[2 * i]), lo = hex_digit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) throw ImportError(path, "not a hex digit in \"" + text + "\"");
        out[i] = static_cast<char>(hi << 4 | lo);
    }
    return out;
}

std::string johab_of(const std::string& utf8, const std::string& path) {
    if (!common::is_johab_encodable(utf8)) {
        // Name the first character that has no Johab form.
        for (size_t pos = 0; pos < utf8.size();) {
            const auto c = common::next_utf8(utf8, pos);
            if (!c.ok || (c.code >= 0x80 && common::johab_detail::johab_of_char(c.code) == 0))
                throw ImportError(path, "\"" + utf8.substr(pos, c.length) +
                                            "\" has no Johab form (texts hold ASCII, modern "
                                            "Hangul syllables and compatibility jamo)");
            pos += c.length;
        }
    }
    // Zero ends a text in its field, so whatever followed it would be lost when the field is read
    // back.
    if (utf8.find('\0') != std::string::npos)
        throw ImportError(path, "a text cannot hold the character U+0000");
    return common::utf8_to_johab(utf8);
}

Json export_text(std::span<const uint8_t> stored, std::span<const uint8_t> defaults) {
    const std::string_view content = content_of(stored);
    const std::string text = common::johab_to_utf8(content.data(), content.size());
    // The first test makes sure there is a terminator; without one, the comparison below would
    // start past the end of the field. The round trip catches bytes that decode to text but encode
    // differently.
    bool plain = content.size() < stored.size() && common::is_johab_encodable(text) &&
                 common::utf8_to_johab(text) == content;
    if (plain) {
        // What importing the string writes: the text and its zero over the defaults.
        plain =
            std::equal(stored.begin() + static_cast<ptrdiff_t>(content.size()) + 1, stored.end(),
                       defaults.begin() + static_cast<ptrdiff_t>(content.size()) + 1);
    }
    if (plain) return text;
    // Trailing zeros can go because import_text clears the field before it copies raw: 41 42 00 07
    // 00 00 is written as "41420007". A field of zeros gives an empty raw, which still clears the
    // field on import.
    size_t used = stored.size();
    while (used > 0 && stored[used - 1] == 0) --used;
    Json out = Json::object();
    out["text"] = text;
    out["raw"] = to_hex(stored.first(used));
    return out;
}

namespace {

// Bytes after the terminator are left alone, so they keep the defaults or the raw bytes put there
// before; export_text counts on this when it chooses the plain form.
void assign_text(std::span<uint8_t> field, const std::string& johab, const std::string& path,
                 size_t editor_max, Warnings& warnings) {
    // One byte is kept for the terminator, so a field of 16 bytes holds 15 of text. The field must
    // not be empty, or the subtraction would wrap.
    const size_t capacity = field.size() - 1;
    if (johab.size() > capacity)
        throw ImportError(path, "text is " + std::to_string(johab.size()) +
                                    " bytes in Johab, the field holds " + std::to_string(capacity));
    // Only a warning, since the text still fits the field.
    if (johab.size() > editor_max)
        warnings.push_back({path, "text is " + std::to_string(johab.size()) +
                                      " bytes in Johab, longer than the editor allows (" +
                                      std::to_string(editor_max) + "); written as it is"});
    std::memcpy(field.data(), johab.data(), johab.size());
    field[johab.size()] = 0;
}

} // namespace

void import_text(const Json& value, const std::string& path, std::span<uint8_t> field,
                 size_t editor_max, Warnings& warnings) {
    if (value.is_string()) {
        assign_text(field, johab_of(value.get_ref<const std::string&>(), path), path, editor_max,
                    warnings);
        return;
    }
    if (!value.is_object())
        throw ImportError(path,
                          "expected a string or {\"text\", \"raw\"}, found " + type_name(value));
    // Unknown members are refused before the field is touched. Both known ones are optional, and
    // an object with neither leaves the field as it is.
    for (const auto& [key, member] : value.items()) {
        if (key != "text" && key != "raw")
            throw ImportError(member_path(path, key), "unknown member \"" + key + "\"");
    }
    if (value.contains("raw")) {
        const std::string raw = read_hex(value["raw"], member_path(path, "raw"));
        if (raw.size() > field.size())
            throw ImportError(member_path(path, "raw"), "holds " + std::to_string(raw.size()) +
                                                            " bytes, the field " +
                                                            std::to_string(field.size()));
        // Clears what a short raw does not cover, so the defaults cannot show through behind it.
        std::fill(field.begin(), field.end(), 0);
        std::memcpy(field.data(), raw.data(), raw.size());
    }
    if (value.contains("text")) {
        const std::string& text = require_string(value["text"], member_path(path, "text"));
        // Taken after raw is in place, so the text is compared with what raw decodes to. Equal
        // text skips johab_of, which lets stored bytes without a valid encoding come back
        // unchanged.
        const std::string_view content = content_of(field);
        // A text left as exported keeps the raw bytes; a changed one is
        // written over them as the editor writes a field.
        if (!value.contains("raw") || text != common::johab_to_utf8(content.data(), content.size()))
            assign_text(field, johab_of(text, member_path(path, "text")), member_path(path, "text"),
                        editor_max, warnings);
    }
}

} // namespace tool
