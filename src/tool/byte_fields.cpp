/*
 * Turns a Field description into a byte position and moves integers between the image and int64_t.
 * A caller gets the position from field_offset and passes it on with the field's type to
 * read_stored or write_stored; the whole element must lie inside the image. Values are as stored:
 * the field's bias is not applied here.
 */
#include "tool/byte_fields.h"

#include "data/data_image.h"

namespace tool {

size_t field_offset(const Field& f, int entry, int element) {
    const size_t e = static_cast<size_t>(element) * f.step;
    if (f.in_place_record) {
        // The entry must be one that has a place location. A record at offset 100 of block 2 with
        // a field offset of 5 gives 2 * 32000 + 100 + 5 = 64105.
        const auto at = data::place_location(entry);
        return static_cast<size_t>(at->block) * data::BLOCK_SIZE + at->offset + f.offset + e;
    }
    return f.offset + static_cast<size_t>(entry) * f.stride + e;
}

size_t element_size(const Field& f) {
    switch (f.type) {
    case FieldType::i8:
    case FieldType::u8:
        return 1;
    case FieldType::i16:
    case FieldType::u16:
        return 2;
    case FieldType::i32:
        return 4;
    case FieldType::text:
        return f.size;
    }
    return 0;
}

int64_t read_stored(std::span<const uint8_t> image, FieldType type, size_t at) {
    // Widened to unsigned 32 bits, so that shifting the top byte by 24 cannot overflow a signed
    // int.
    const auto b = [&](size_t i) { return static_cast<uint32_t>(image[at + i]); };
    switch (type) {
    case FieldType::i8:
        return static_cast<int8_t>(image[at]);
    case FieldType::u8:
        return image[at];
    case FieldType::i16:
        // The low byte comes first, and the cast restores the sign: bytes FE FF make 0xFFFE, which
        // is -2.
        return static_cast<int16_t>(b(0) | b(1) << 8);
    case FieldType::u16:
        return static_cast<uint16_t>(b(0) | b(1) << 8);
    case FieldType::i32:
        return static_cast<int32_t>(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
    case FieldType::text:
        return 0;
    }
    return 0;
}

void write_stored(std::span<uint8_t> image, FieldType type, size_t at, int64_t value) {
    const auto u = static_cast<uint32_t>(value);
    size_t n = 0;
    switch (type) {
    case FieldType::i8:
    case FieldType::u8:
        n = 1;
        break;
    case FieldType::i16:
    case FieldType::u16:
        n = 2;
        break;
    case FieldType::i32:
        n = 4;
        break;
    case FieldType::text:
        return;
    }
    // Only the low n bytes are kept, so 300 written as u8 is stored as 44; type_min and type_max
    // give the range that fits.
    for (size_t i = 0; i < n; ++i) image[at + i] = static_cast<uint8_t>(u >> (8 * i));
}

int64_t type_min(FieldType type) {
    switch (type) {
    case FieldType::i8:
        return INT8_MIN;
    case FieldType::i16:
        return INT16_MIN;
    case FieldType::i32:
        return INT32_MIN;
    // The unsigned types start at 0; text has no number, and its range is 0 to 0.
    default:
        return 0;
    }
}

int64_t type_max(FieldType type) {
    switch (type) {
    case FieldType::i8:
        return INT8_MAX;
    case FieldType::u8:
        return UINT8_MAX;
    case FieldType::i16:
        return INT16_MAX;
    case FieldType::u16:
        return UINT16_MAX;
    case FieldType::i32:
        return INT32_MAX;
    case FieldType::text:
        return 0;
    }
    return 0;
}

} // namespace tool
