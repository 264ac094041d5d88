// link and html: a game handed over as a link or as one web page.
#include <zlib.h>

#include <cstring>
#include <fstream>

#include "data/data_file.h"
#include "tool_fixture.h"

namespace {

using namespace tool_test;

// Binary mode keeps newlines as given. The stream is a temporary, so the file is flushed and
// closed before the function returns.
void write_file(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
}

std::string file_text(const std::string& name) {
    return test_support::read_file(name);
}

// Each character adds 6 bits at the low end; once 8 or more are held, the top 8 of them leave as a
// byte and held drops to the remainder. For "AQ" the values are 0 and 16: 12 bits are held, 16 >>
// 4 gives the byte 1, and the 4 bits left over are dropped. Bits already used drift upwards, where
// the cast or the 32-bit width discards them. Padding with '=' counts as a failure.
Bytes from_base64url(const std::string& text) {
    static const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    Bytes out;
    uint32_t bits = 0;
    int held = 0;
    for (char c : text) {
        const size_t v = alphabet.find(c);
        EXPECT_NE(v, std::string::npos) << "base64url character " << c;
        bits = (bits << 6) | static_cast<uint32_t>(v);
        if ((held += 6) >= 8) out.push_back(static_cast<uint8_t>(bits >> (held -= 8)));
    }
    return out;
}

// What any raw deflate decoder makes of the stream.
Bytes inflate_raw(const Bytes& stream) {
    // Negative window bits tell zlib to expect raw deflate, without header or checksum, in a
    // window of up to 2^15 bytes.
    z_stream z{};
    EXPECT_EQ(inflateInit2(&z, -15), Z_OK);
    // The spare byte lets a stream that is one byte too long show up in the size instead of
    // looking like an exact fit.
    Bytes out(data::DATA_FILE_SIZE + 1);
    z.next_in = const_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    inflateEnd(&z);
    return out;
}

// A game of a few edits on the new file, as an author's is.
std::unique_ptr<Image> edited_game() {
    auto game = std::make_unique<Image>();
    data::make_fresh_data_image(*game);
    std::memcpy(&game->blocks[0][200], "MY GAME", 7);
    game->blocks[2][1234] = 7;
    game->blocks[5][31999] = 0xAB;
    return game;
}

TEST(Link, CarriesTheGameAsItsDifferenceFromTheNewFile) {
    TestDir dir;
    const auto game = edited_game();
    write_file("game.dat", std::string(reinterpret_cast<const char*>(game.get()), sizeof *game));
    const ToolRun run = run_tool({"link", "game.dat", "--base", "https://example.org/play/"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string prefix = "https://example.org/play/#g=";
    ASSERT_EQ(run.out.substr(0, prefix.size()), prefix);
    ASSERT_EQ(run.out.back(), '\n');
    const Bytes payload =
        from_base64url(run.out.substr(prefix.size(), run.out.size() - prefix.size() - 1));
    ASSERT_FALSE(payload.empty());
    EXPECT_EQ(payload[0], 1) << "the format's version";
    const Bytes difference = inflate_raw(Bytes(payload.begin() + 1, payload.end()));
    ASSERT_EQ(difference.size(), data::DATA_FILE_SIZE);
    auto fresh = std::make_unique<Image>();
    data::make_fresh_data_image(*fresh);
    const Bytes base = bytes_of(*fresh), want = bytes_of(*game);
    // XOR undoes itself: where the game has 0xAB over a fresh byte b, the stream holds 0xAB ^ b,
    // and another XOR with b gives 0xAB back. Untouched bytes are 0, and those long runs of zeros
    // are why the payload can stay so short.
    for (size_t i = 0; i < want.size(); ++i)
        ASSERT_EQ(difference[i] ^ base[i], want[i]) << "byte " << i;
    EXPECT_LT(payload.size(), 300u) << "three edits make a short link";

    EXPECT_EQ(run_tool({"link", "game.dat"}).out.substr(0, 16), "glimmore.html#g=");
    EXPECT_EQ(run_tool({"link", "missing.dat"}).status, 2);
    // The game travels in the fragment, so a base that already has one is refused.
    EXPECT_EQ(run_tool({"link", "game.dat", "--base", "page.html#g=x"}).status, 2);
}

// A site as the web build leaves it, with every kind of file the page names.
struct Site : TestDir {
    Site() {
        std::filesystem::create_directory("site");
        write_file("site/index.html",
                   "<html><head><link rel=\"manifest\" href=\"app.webmanifest\">\n"
                   "<link rel=\"stylesheet\" href=\"look.css\"><link rel=\"icon\" href=\"i.png\">"
                   "</head><body>\n<script>var page = 1;</script>\n"
                   "<script src=\"first.js\"></script>\n<script src=\"glimmore.js\"></script>"
                   "</body></html>\n");
        write_file("site/look.css", "body { color: red }");
        write_file("site/i.png", "PNG");
        write_file("site/app.webmanifest", "{}");
        // The string holds a closing tag on purpose: pasted unchanged into a page, it would end
        // the script element in the middle of the literal.
        write_file("site/first.js", "var s = '</script>';");
        write_file("site/glimmore.js", "var program = 2;");
        write_file("site/glimmore.wasm", std::string(5000, '\0'));
        write_file("game.dat", std::string(data::DATA_FILE_SIZE, '\0'));
    }
};

TEST(Html, WritesEveryFileThePageNamesIntoOne) {
    Site site;
    const ToolRun run = run_tool({"html", "game.dat", "--web", "site", "-o", "out.html"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string html = file_text("out.html");
    EXPECT_NE(html.find("<style>\nbody { color: red }\n</style>"), std::string::npos);
    // The three bytes of "PNG" become exactly four base64 characters, UE5H, with no padding.
    EXPECT_NE(html.find("href=\"data:image/png;base64,UE5H\""), std::string::npos);
    EXPECT_EQ(html.find("webmanifest"), std::string::npos) << "the manifest stays with the site";
    // In a JavaScript string \/ is just /, so the value stays the same while the HTML parser no
    // longer sees an end tag.
    EXPECT_NE(html.find("var s = '<\\/script>';"), std::string::npos);
    EXPECT_NE(html.find("var program = 2;"), std::string::npos);
    EXPECT_EQ(html.find("src="), std::string::npos) << "nothing is fetched";
    const size_t carried = html.find("var glimCarried = {wasm: '");
    // This also proves that the carried data is there: a failed search gives npos, the largest
    // size_t, which is less than nothing.
    EXPECT_LT(carried, html.find("var page = 1;")) << "the carried data comes before any script";
    // The payload's first byte is the version, 1, whose upper six bits are all 0, and base64
    // writes those as 'A'.
    EXPECT_NE(html.find("game: 'A"), std::string::npos) << "the game as a link carries it";
}

TEST(Html, RefusesWhatCannotBeMadeAndWritesNothing) {
    Site site;
    struct Case {
        const char* what;
        std::string index; // empty: leave the site as it is
        const char* remove;
        const char* says;
    } cases[] = {
        {"a name outside the site", "<script src=\"../x.js\"></script>", "",
         "not a file beside it"},
        {"a missing script", "", "site/first.js", "first.js"},
        {"no program", "", "site/glimmore.wasm", "glimmore.wasm"},
    };
    for (const Case& c : cases) {
        // A new site for each case, so that a replaced index or a removed file can't be the reason
        // a later case fails.
        Site fresh;
        if (!c.index.empty()) write_file("site/index.html", c.index);
        if (*c.remove) std::filesystem::remove(c.remove);
        const ToolRun run = run_tool({"html", "game.dat", "--web", "site", "-o", "out.html"});
        EXPECT_EQ(run.status, 2) << c.what;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.what << ": " << run.err;
        EXPECT_FALSE(std::filesystem::exists("out.html")) << c.what;
    }
    EXPECT_EQ(run_tool({"html", "game.dat", "--web", "site"}).status, 2) << "no -o";
}

} // namespace
