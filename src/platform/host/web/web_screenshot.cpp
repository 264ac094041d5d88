// Screenshots where no compression library is at hand (the web builds): an
// indexed PNG whose image data is kept in stored (uncompressed) deflate
// blocks, which every PNG reader takes.
#include <array>
#include <string>

#include "platform/files/dos_files.h"
#include "platform/host/surface.h"

namespace platform {

namespace {

// Each entry is the CRC of one byte value worked out bit by bit with the reflected CRC-32
// polynomial, so that chunk() can take a whole byte per step.
constexpr std::array<uint32_t, 256> make_crc_table() {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}
constexpr auto CRC_TABLE = make_crc_table();

void put32(std::string& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((v >> s) & 0xFF));
}

// Appends one PNG chunk. The length counts the data alone, while the CRC covers the type and the
// data; type must have at least four characters.
void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : body) crc = CRC_TABLE[(crc ^ b) & 0xFF] ^ (crc >> 8);
    out += body;
    put32(out, crc ^ 0xFFFFFFFFu);
}

// A zlib stream of stored blocks of at most 65535 bytes each.
std::string stored_zlib(const std::string& raw) {
    // The two zlib header bytes: deflate with a 32K window, no preset dictionary. Read as one
    // big-endian number they must divide by 31 (0x7801 = 31 * 991).
    std::string z = "\x78\x01";
    // The two running sums of Adler-32, taken over the raw bytes and not over the block headers;
    // reducing at every step keeps them from overflowing.
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    size_t pos = 0;
    // Testing at the end gives empty input its one final block too. A screen is 480 * 641 = 307680
    // bytes: four full blocks and a last one of 45540.
    do {
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        // The block's length, low byte first, then its complement, which a decoder checks: 45540
        // (0xB1E4) goes out as E4 B1 1B 4E.
        z.push_back(static_cast<char>(n & 0xFF));
        z.push_back(static_cast<char>(n >> 8));
        z.push_back(static_cast<char>(~n & 0xFF));
        z.push_back(static_cast<char>((~n >> 8) & 0xFF));
        z.append(raw, pos, n);
        pos += n;
    } while (pos < raw.size());
    put32(z, (b << 16) | a);
    return z;
}

} // namespace

bool write_screenshot_png(const char* path, const Surface& surface) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    put32(ihdr, SCREEN_WIDTH);
    put32(ihdr, SCREEN_HEIGHT);
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    ihdr += std::string("\x08\x03\x00\x00\x00", 5); // 8-bit, palette, no interlace
    chunk(png, "IHDR", ihdr);
    std::string plte;
    for (const auto& c : EGA_PALETTE) plte.append(reinterpret_cast<const char*>(c), 3);
    chunk(png, "PLTE", plte);
    std::string raw;
    // Each row takes one byte more than its pixels, for the filter type in front.
    raw.reserve(size_t{SCREEN_HEIGHT} * (SCREEN_WIDTH + 1));
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        raw.push_back(0); // no filter
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            raw.push_back(static_cast<char>(surface.pixels[y][x] & 0x0F));
    }
    chunk(png, "IDAT", stored_zlib(raw));
    chunk(png, "IEND", "");
    return write_file_atomic(path, png.data(), png.size());
}

} // namespace platform
