// Item pictures through PNG files and back.
#include <png.h>
#include <sys/stat.h>
#include <zlib.h>

#include <filesystem>
#include <memory>

#include "support/test_dir.h"
#include "tool/indexed_png.h"
#include "tool_fixture.h"

using namespace tool_test;

namespace {

// Exercises the pictures command in both directions and the PNG reader beneath it. Game files are
// written from an Image, pictures pass through a folder, and the resulting game file is compared
// byte by byte. Proper PNG files come from libpng through write_rgba_png; be32, chunk and
// png_claiming assemble by hand those whose headers promise more than they hold. The refusal tests
// call tool::read_png directly to check the exact error text.
void write_rgba_png(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(w);
    png.height = static_cast<png_uint_32>(h);
    png.format = PNG_FORMAT_RGBA;
    // The zero row stride tells libpng that rows are packed without gaps, so rgba needs w * h * 4
    // bytes. ASSERT_TRUE leaves only this helper on failure; the calling test goes on.
    ASSERT_TRUE(png_image_write_to_file(&png, path.c_str(), 0, rgba.data(), 0, nullptr));
}

// Most significant byte first, as PNG stores its numbers: 20000 is 0x4E20 and gives 00 00 4E 20.
std::string be32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}
std::string chunk(const std::string& type, const std::string& data) {
    // The checksum covers type and data together, while the length written in front counts the
    // data alone.
    const std::string body = type + data;
    const auto crc =
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return be32(static_cast<uint32_t>(data.size())) + body + be32(static_cast<uint32_t>(crc));
}
// A PNG that says it is w x h pixels and holds next to no data.
std::string png_claiming(uint32_t w, uint32_t h) {
    // Strings with zero bytes inside need their explicit lengths, or they would end at the first
    // zero. The checksums are right, so a refusal comes from the claimed size and not from a
    // damaged chunk.
    return "\x89PNG\r\n\x1a\n" +
           chunk("IHDR", be32(w) + be32(h) + std::string("\x08\x06\0\0\0", 5)) +
           chunk("IDAT", std::string("\x78\x9c\x03\0\0\0\0\x01", 8)) + chunk("IEND", "");
}

std::string file_bytes(const Image& image) {
    return std::string(reinterpret_cast<const char*>(&image), sizeof image);
}

TEST(Pictures, ThroughPngAndBackByteForByte) {
    TestDir dir;
    const auto image = random_image(5);
    dir.write("game.dat", file_bytes(*image));
    ASSERT_EQ(run_tool({"pictures", "game.dat", "pics"}).status, 0);
    // One file for each of the 60 pictures.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("pics"), {}), 60);

    // Into a copy whose pictures were wiped: they come back, nothing else changes.
    auto wiped = std::make_unique<Image>(*image);
    // 60 pictures of 450 bytes are 27000, stored at the start of block 5. A picture has 30 x 30
    // pixels, two to a byte.
    std::fill(std::begin(wiped->blocks[5]), std::begin(wiped->blocks[5]) + 27000, 0);
    dir.write("copy.dat", file_bytes(*wiped));
    ASSERT_EQ(run_tool({"pictures", "--import", "pics", "copy.dat"}).status, 0);
    EXPECT_EQ(dir.read("copy.dat"), dir.read("game.dat"));
}

TEST(Pictures, AnyPngTakesTheNearestColours) {
    TestDir dir;
    auto image = std::make_unique<Image>(tool::default_game_image());
    dir.write("game.dat", file_bytes(*image));
    std::filesystem::create_directory("pics");
    // All zero means transparent, so the pixels not set below become colour 0.
    std::vector<uint8_t> rgba(30 * 30 * 4, 0);
    const auto pixel = [&](int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        uint8_t* p = &rgba[(y * 30 + x) * 4];
        p[0] = r, p[1] = g, p[2] = b, p[3] = a;
    };
    pixel(0, 0, 250, 250, 90, 255); // near yellow (14)
    pixel(1, 0, 0, 0, 160, 255);    // near blue (1)
    pixel(2, 0, 255, 255, 255, 20); // white but transparent: 0
    pixel(29, 29, 90, 90, 90, 255); // near dark grey (8)
    write_rgba_png("pics/picture_07.png", 30, 30, rgba);
    const ToolRun r = run_tool({"pictures", "--import", "pics", "game.dat"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string out = dir.read("game.dat");
    // Picture 7 begins after five blocks of 32000 bytes and seven pictures of 450.
    const size_t at = 5 * 32000 + 7 * 450;
    // The left pixel is in the high half of the byte: yellow 14 is E, blue 1 is 1. The cast
    // matters because char may be signed.
    EXPECT_EQ(static_cast<uint8_t>(out[at]), 0xE1);
    EXPECT_EQ(static_cast<uint8_t>(out[at + 1]), 0x00);
    // The last byte holds pixels 28 and 29 of the bottom row: 0, then dark grey 8.
    EXPECT_EQ(static_cast<uint8_t>(out[at + 449]), 0x08);
    // A folder need not hold all the pictures; one file is enough.
    EXPECT_NE(r.err.find("1 pictures read"), std::string::npos) << r.err;
}

TEST(Pictures, WrongSizeIsAnErrorNamingTheFileAndNothingIsWritten) {
    TestDir dir;
    dir.write("game.dat", std::string(192000, '\0'));
    std::filesystem::create_directory("pics");
    write_rgba_png("pics/picture_00.png", 30, 30, std::vector<uint8_t>(30 * 30 * 4, 255));
    write_rgba_png("pics/picture_03.png", 31, 30, std::vector<uint8_t>(31 * 30 * 4, 255));
    dir.write("pics/picture_04.png", "not a png");
    ToolRun r = run_tool({"pictures", "--import", "pics", "game.dat"});
    EXPECT_EQ(r.status, tool::EXIT_ERROR);
    // The files as the tool names them: with the system's own separator.
    const auto in_pics = [](const char* name) {
        return (std::filesystem::path("pics") / name).string();
    };
    EXPECT_NE(r.err.find(in_pics("picture_03.png") + " is 31 x 30 pixels"), std::string::npos)
        << r.err;
    // picture_00.png is valid and white, so storing it before the error was found would have left
    // nonzero bytes here.
    EXPECT_EQ(dir.read("game.dat"), std::string(192000, '\0'));
    // With the wrong size out of the way, the next bad file is the one reported.
    std::filesystem::remove("pics/picture_03.png");
    r = run_tool({"pictures", "--import", "pics", "game.dat"});
    EXPECT_EQ(r.status, tool::EXIT_ERROR);
    EXPECT_NE(r.err.find(in_pics("picture_04.png") + ": not a PNG"), std::string::npos) << r.err;
}

TEST(Pictures, AFileDeclaringAHugeImageIsRefusedBeforeItsPixelsAreRead) {
    TestDir dir;
    dir.write("huge.png", png_claiming(20000, 20000)); // 1.6 GB of pixels if decoded
    tool::ColourImage out;
    std::string error;
    EXPECT_FALSE(tool::read_png("huge.png", out, error));
    // 20000 x 20000 pixels of 4 bytes would take 1.6 GB, so the size in the header has to be
    // checked before a buffer is allocated.
    EXPECT_EQ(error, "huge.png is 20000 x 20000 pixels, too large to read");
}

TEST(Pictures, AChunkLongerThanTheFileIsRefusedBeforeMemoryIsTakenForIt) {
    TestDir dir;
    // A text chunk that claims 1.9 GB in a file of 45 bytes.
    const std::string head = png_claiming(30, 30).substr(0, 33);
    // The head is the 8-byte signature and the 25-byte IHDR chunk; length, type and four bytes of
    // data bring it to 45. The file ends there, without a checksum.
    dir.write("claims.png", head + be32(0x73424954) + "zTXt" + "0123");
    tool::ColourImage out;
    std::string error;
    EXPECT_FALSE(tool::read_png("claims.png", out, error));
    EXPECT_EQ(
        error,
        "claims.png: not a PNG file that can be read (a chunk runs past the end of the file)");
}

#ifndef _WIN32 // no FIFOs nor /dev/zero there
// Files that are never read whole: a device that never ends, a FIFO that
// would wait for a writer, and a file far larger than any picture (sparse,
// so it takes no room).
TEST(Pictures, FilesThatCannotBePicturesAreRefusedWithoutReadingThem) {
    TestDir dir;
    ASSERT_EQ(::mkfifo("fifo.png", 0600), 0);
    dir.write("big.png", png_claiming(30, 30));
    // 257 << 20 is 269484032 bytes. The file begins as a well-formed PNG of the right dimensions,
    // so only its length can be the reason for refusal.
    std::filesystem::resize_file("big.png", 257u << 20);
    const struct Case {
        const char* path;
        const char* error;
    } cases[] = {
        {"/dev/zero", "/dev/zero: not a regular file"},
        {"fifo.png", "fifo.png: not a regular file"},
        {"big.png", "big.png is 269484032 bytes, too large to read"},
        {"missing.png", "missing.png: cannot be read (No such file or directory)"},
    };
    // Opening a FIFO for reading normally blocks until a writer appears, so a reader that skipped
    // the file type check would hang here rather than fail.
    for (const Case& c : cases) {
        tool::ColourImage out;
        std::string error;
        EXPECT_FALSE(tool::read_png(c.path, out, error)) << c.path;
        EXPECT_EQ(error, c.error);
    }
}
#endif

} // namespace
