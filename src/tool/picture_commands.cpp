// pictures: the 60 item pictures as PNG files and back.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "data/data_image.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "tool/commands.h"
#include "tool/indexed_png.h"
#include "tool/tool_files.h"

namespace tool {

namespace {

// Must be even, since store_picture takes pixels in pairs. The 30 x 30 in the error message and
// the help text is written out and does not follow this constant.
constexpr int SIZE = data::PICTURE_SIZE;

// Export and import both build their paths here, so the names match in the two directions: k = 7
// gives picture_07.png.
std::string picture_file(const std::string& dir, int k) {
    char name[32];
    std::snprintf(name, sizeof name, "picture_%02d.png", k);
    return platform::os::utf8_of(platform::os::path_of(dir) / name);
}

// Unpacks two pixels from each byte, the left one in the high four bits. Pixel x = 5 comes from
// byte 2 of its row, low half; a byte 0x3A gives colours 3 and 10.
ColourImage picture_image(const data::DataImage& image, int k) {
    const auto bytes = data::picture_bytes(image, k);
    ColourImage out{SIZE, SIZE, std::vector<uint8_t>(SIZE * SIZE)};
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            const uint8_t b = bytes[y * data::PICTURE_ROW_BYTES + x / 2];
            out.pixels[y * SIZE + x] = x % 2 == 0 ? b >> 4 : b & 0x0F;
        }
    return out;
}

// The reverse of picture_image, writing into the image through the span: colours 3 and 10 become
// 0x3A. The picture must be SIZE x SIZE, as nothing is checked here, and its colours 0 to 15,
// because a larger right-hand value would spill into its left neighbour's bits.
void store_picture(data::DataImage& image, int k, const ColourImage& picture) {
    const auto bytes = data::picture_bytes(image, k);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; x += 2)
            bytes[y * data::PICTURE_ROW_BYTES + x / 2] = static_cast<uint8_t>(
                picture.pixels[y * SIZE + x] << 4 | picture.pixels[y * SIZE + x + 1]);
}

int write_pictures(const std::string& game, const std::string& dir) {
    auto image = std::make_unique<data::DataImage>();
    if (!load_game_file(game, *image)) return EXIT_ERROR;
    std::string why;
    if (!platform::os::make_folders(dir, why)) {
        std::cerr << "glimmore-tool: cannot make the folder " << dir << "\n";
        return EXIT_ERROR;
    }
    for (int k = 0; k < data::PICTURE_COUNT; ++k) {
        const std::vector<uint8_t> png = encode_png(picture_image(*image, k));
        // An empty encoding counts as a failure. The loop stops at the first one, and the pictures
        // written before it stay in the folder.
        if (png.empty() || !write_output(picture_file(dir, k), png.data(), png.size()))
            return EXIT_ERROR;
    }
    return EXIT_OK;
}

// Every picture file is read before the data file is touched, so a bad one
// leaves it as it was.
int read_pictures(const std::string& dir, const std::string& game) {
    auto image = std::make_unique<data::DataImage>();
    if (!load_game_file(game, *image)) return EXIT_ERROR;
    int read = 0;
    for (int k = 0; k < data::PICTURE_COUNT; ++k) {
        const std::string path = picture_file(dir, k);
        // A picture without a file keeps the bytes loaded from the data file. With only
        // picture_07.png in the folder, read ends at 1 and the note below reports the other 59 as
        // kept.
        if (!platform::os::path_exists(path)) continue;
        ColourImage picture;
        std::string error;
        if (!read_png(path, picture, error)) {
            std::cerr << "glimmore-tool: " << error << "; nothing written\n";
            return EXIT_ERROR;
        }
        // This has to come before store_picture, which indexes SIZE * SIZE pixels unchecked.
        if (picture.width != SIZE || picture.height != SIZE) {
            std::cerr << "glimmore-tool: " << path << " is " << picture.width << " x "
                      << picture.height << " pixels, an item picture 30 x 30; nothing written\n";
            return EXIT_ERROR;
        }
        store_picture(*image, k, picture);
        ++read;
    }
    // Without this a mistyped folder would rewrite the data file unchanged and count as success.
    if (read == 0) {
        std::cerr << "glimmore-tool: no picture_NN.png in " << dir << "; nothing written\n";
        return EXIT_ERROR;
    }
    if (read < data::PICTURE_COUNT)
        std::cerr << "glimmore-tool: note: " << read << " pictures read, the other "
                  << data::PICTURE_COUNT - read << " kept as they were\n";
    // The whole image is written, not just the pictures, so a data file that was short when loaded
    // comes back with its missing end filled with zeros.
    return write_output(game, image.get(), sizeof *image) ? EXIT_OK : EXIT_ERROR;
}

// The operands swap roles with --import, but the source is first and the destination second either
// way.
int run_pictures(const Invocation& inv) {
    if (inv.has("import")) return read_pictures(inv.operands[0], inv.operands[1]);
    return write_pictures(inv.operands[0], inv.operands[1]);
}

} // namespace

Command pictures_command() {
    return {"pictures",
            "GAME.dat DIR | --import DIR GAME.dat",
            "Write the 60 item pictures as PNG files, or read them back",
            "Writes DIR/picture_00.png ... picture_59.png: 30 x 30 indexed PNGs with the 16\n"
            "EGA colours as palette (each pixel's value is its colour number; 0 is drawn as\n"
            "transparent). With --import, reads those files from DIR into GAME.dat: any\n"
            "30 x 30 PNG, each colour mapped to the nearest palette colour (a pixel more than\n"
            "half transparent to 0). A picture file that is missing keeps its picture;\n"
            "another size is an error naming the file, and then nothing is written.\n",
            {{"import", 0, OptArg::none, "", "read DIR's pictures into GAME.dat"}},
            2,
            2,
            run_pictures};
}

} // namespace tool
