// Little-endian integer fields of alignment 1, for records that mirror file
// layouts byte for byte. Read and write them by value; never take the
// address of the integer inside.
#pragma once

#include <cstdint>

namespace common {

struct le16 {
    uint8_t b[2];
    constexpr int16_t get() const { return static_cast<int16_t>(b[0] | (b[1] << 8)); }
    constexpr uint16_t getu() const { return static_cast<uint16_t>(b[0] | (b[1] << 8)); }
    constexpr void set(int v) {
        b[0] = static_cast<uint8_t>(v & 0xFF);
        b[1] = static_cast<uint8_t>((v >> 8) & 0xFF);
    }
    constexpr operator int16_t() const { return get(); }
    constexpr le16& operator=(int v) {
        set(v);
        return *this;
    }
};

struct le32 {
    uint8_t b[4];
    constexpr int32_t get() const { return static_cast<int32_t>(getu()); }
    constexpr uint32_t getu() const {
        return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
               (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
    }
    constexpr void set(int64_t v) {
        auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>((u >> (8 * i)) & 0xFF);
    }
    constexpr operator int32_t() const { return get(); }
    constexpr le32& operator=(int64_t v) {
        set(v);
        return *this;
    }
};

static_assert(sizeof(le16) == 2 && alignof(le16) == 1);
static_assert(sizeof(le32) == 4 && alignof(le32) == 1);

// Wrap-around arithmetic in 16 and 32 bits: the game rules are defined on
// values of those widths, overflow included.
constexpr int16_t wrap16(int64_t v) {
    return static_cast<int16_t>(static_cast<uint16_t>(v));
}
constexpr int32_t wrap32(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}
constexpr int32_t add32(int32_t a, int32_t b) {
    return wrap32(int64_t{a} + b);
}
constexpr int32_t sub32(int32_t a, int32_t b) {
    return wrap32(int64_t{a} - b);
}
constexpr int32_t mul32(int32_t a, int32_t b) {
    return wrap32(int64_t{a} * b);
}

// A gain added to a stored 32-bit number, wrapping around.
constexpr void add_to(le32& field, int32_t amount) {
    field = add32(field.get(), amount);
}

} // namespace common
