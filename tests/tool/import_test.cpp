// Importing JSON written by hand: where each value lands, and what a mistake
// reports (the file, the JSON path, line and column of a syntax error, the
// reason), with status 2 and nothing written.
#include <filesystem>
#include <fstream>

#include "common/johab.h"
#include "data/definition_area.h"
#include "data/edit_password.h"
#include "data/place_record.h"
#include "support/test_dir.h"
#include "tool/game_fields.h"
#include "tool_fixture.h"

using namespace tool_test;
using namespace common::literals;

namespace {

// Checks the import of JSON both in memory and through the command line. import_text parses a text
// and fills an Image, which definitions_of and place_of then view as the program's own records, so
// the tests read the stored values directly. Mistakes, warnings with place names and syntax errors
// go through run_tool, where status, standard error and the files left behind can be seen. The
// last two tests hold docs/json-format.md to the field tables and to the importer.
const data::DefinitionArea& definitions_of(const Image& image) {
    return *reinterpret_cast<const data::DefinitionArea*>(image.blocks[0]);
}
// Takes column and row counted from 1 and turns them into a cell number counted from 0, with 20
// cells to a row: (3,2) gives 2 + 20 * 1 = 22. The location is dereferenced without a test, so
// pass only cells that have a place record. The reference points into image and lives no longer
// than it.
const data::PlaceRecord& place_of(const Image& image, int column, int row) {
    const auto at = data::place_location((column - 1) + 20 * (row - 1));
    return *reinterpret_cast<const data::PlaceRecord*>(&image.blocks[at->block][at->offset]);
}

// Pass warnings to inspect them; with null they go to a local list and are lost.
std::unique_ptr<Image> import_text(const std::string& json, tool::Warnings* warnings = nullptr) {
    auto image = std::make_unique<Image>();
    tool::Warnings w;
    tool::import_game(tool::parse_json(json), *image, warnings ? *warnings : w);
    return image;
}

// The values are chosen to be distinct and mostly not in slot 0, so that one landing in a
// neighbouring slot or field shows up.
TEST(Import, HandWrittenValuesLandInTheirFields) {
    const auto image = import_text(R"({
      "game": {"game_title": "작은 모험", "edit_password": 1234,
               "title_lines": ["", "둘째 줄"]},
      "hero": {"name": "용사", "strength": 10, "money": 50, "start": [3, 2]},
      "command_words": {"east": "동", "look": "봐"},
      "map": ["....................", "..##................"],
      "places": [{"column": 3, "row": 2, "name": "샘", "need_items": [4],
                  "talk": ["물이 맑다."], "teleport": [5, 7], "shop_items": [1, 2]}],
      "items": [{"number": 4, "name": "물병", "price": 3}],
      "enemies": [{"kind": 2, "name": "늑대", "count": 2, "drop_item": 4, "talk": ["", "으르렁"]}],
      "enemy_placements": [{"index": 0, "kind": 2, "column": 6, "row": 1}],
      "training_subjects": [{"centre": "B", "subject": 1, "name": "검술", "fee": 9}]
    })");
    const auto& d = definitions_of(*image);
    EXPECT_EQ(d.game_title.view(), "작은 모험"_jo.view());
    EXPECT_EQ(data::unmix_password(d.password_words), 1234);
    EXPECT_EQ(d.title_lines[1].view(), "둘째 줄"_jo.view());
    EXPECT_EQ(d.hero_name.view(), "용사"_jo.view());
    EXPECT_EQ(d.hero_start_stats[data::STAT_STRENGTH].get(), 10);
    EXPECT_EQ(d.hero_start_stats[data::STAT_MONEY].get(), 50);
    EXPECT_EQ(d.hero_start_cell[0].get(), 3);
    EXPECT_EQ(d.hero_start_cell[1].get(), 2);
    // The words are stored by position, not by key: "east" is slot 0 and "look" is slot 14.
    EXPECT_EQ(d.command_words[0].view(), "동"_jo.view());
    EXPECT_EQ(d.command_words[14].view(), "봐"_jo.view());
    // In the stored map 1 is a path, written '.', and 0 is a wall, written '#'.
    EXPECT_EQ(d.map_cells[0], 1);
    EXPECT_EQ(d.map_cells[22], 0); // column 3, row 2 is a wall
    EXPECT_EQ(d.map_cells[40], 0); // rows not given are walls
    EXPECT_EQ(d.place_names[22].view(), "샘"_jo.view());
    EXPECT_EQ(d.place_need_items[22][0], 4);
    EXPECT_EQ(d.place_need_items[22][1], -1); // the rest of the slots stay empty
    const auto& place = place_of(*image, 3, 2);
    EXPECT_EQ(place.talk_lines[0].view(), "물이 맑다."_jo.view());
    // A teleport target is stored with 100 added to both numbers, so [5, 7] becomes 105 and 107.
    EXPECT_EQ(place.teleport_column, 105);
    EXPECT_EQ(place.teleport_row, 107);
    EXPECT_EQ(place.shop_items[1], 2);
    EXPECT_EQ(place.shop_items[2], -1);
    EXPECT_EQ(place.items_obtained[0], -1);
    // The end of a place record repeats the first PLACE_TRAILER_SIZE bytes of the definition area.
    // Import has to fill it, though the JSON does not mention it.
    EXPECT_EQ(std::memcmp(place.trailer, &d, data::PLACE_TRAILER_SIZE), 0);
    EXPECT_EQ(d.item_names[4].view(), "물병"_jo.view());
    EXPECT_EQ(d.item_price[4].get(), 3);
    EXPECT_EQ(d.enemy_names[2].view(), "늑대"_jo.view());
    EXPECT_EQ(d.enemy_drop_item[2], 5); // item + 1
    EXPECT_EQ(d.enemy_talk[2][1].view(), "으르렁"_jo.view());
    EXPECT_EQ(d.enemy_placements[0].kind, 3); // kind + 1
    EXPECT_EQ(d.enemy_placements[0].column, 6);
    // Centre "B" is index 1, while the subject number is used as given.
    EXPECT_EQ(d.training_subject_names[1][1].view(), "검술"_jo.view());
    EXPECT_EQ(d.training_values[1][1][data::TRAIN_FEE].get(), 9);
}

// Import has to mix the password the same way on every run; otherwise importing one JSON twice
// would give files that differ.
TEST(Import, SamePasswordGivesTheSameFile) {
    const std::string json = R"({"game": {"edit_password": 42}})";
    EXPECT_EQ(bytes_of(*import_text(json)), bytes_of(*import_text(json)));
}

TEST(Import, ChangedTextReplacesItsRawBytesKeepingTheRest) {
    // "AB", then "CDEF" after the terminator as a shorter name typed over a
    // longer one leaves it.
    const auto image =
        import_text(R"({"hero": {"name": {"text": "XYZ", "raw": "4142004344454600"}}})");
    const auto& name = definitions_of(*image).hero_name;
    // The raw bytes are "AB", a zero, "CDEF" and a zero. "XYZ" with its terminator covers the
    // first four, which removes 'C' and leaves "DEF". The explicit length 7 is needed because a
    // plain string comparison would stop at the zero after "XYZ".
    EXPECT_EQ(std::string(name.bytes, 7), std::string("XYZ\0DEF", 7));
}

TEST(Import, OutOfEditorRangeIsAWarningAndWritten) {
    tool::Warnings warnings;
    // 49 bytes: one more than the editor takes, one less than the field holds.
    const auto image = import_text(R"({"places": [{"column": 1, "row": 1, "gain_satiety": 12000,
        "talk": ["가나다라마바사아자차카타파하가나다라마바사아자차!"]}]})",
                                   &warnings);
    EXPECT_EQ(place_of(*image, 1, 1).gain_satiety.get(), 12000);
    // 24 syllables of two bytes and one '!' make 49. The text is stored whole, not cut to what the
    // editor accepts.
    EXPECT_EQ(place_of(*image, 1, 1).talk_lines[0].length(), 49u);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].path, "places[0].gain_satiety");
    EXPECT_NE(warnings[0].message.find("0..9999"), std::string::npos);
    EXPECT_EQ(warnings[1].path, "places[0].talk[0]");

    // Emptied so that the count below covers the second import alone.
    warnings.clear();
    import_text(R"({"enemies": [{"kind": 0, "count": 300}, {"kind": 1, "count": 101}]})",
                &warnings);
    // One warning for the sum, 300 + 101 = 401, and its path is the whole list because no single
    // entry is to blame.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].path, "enemies");
    EXPECT_NE(warnings[0].message.find("add up to 401"), std::string::npos);
}

// One faulty input. The message is searched for inside standard error, so it may be just the
// telling part of the line.
struct ErrorCase {
    const char* what;
    const char* json;
    const char* message; // expected in standard error
};

// Several cases sit just past a limit: six syllables are 12 bytes for a field that holds 10, -129
// is one below the smallest signed byte, and a two-byte patch at 191999 has its second byte at
// 192000, one past the end. List positions in paths count from 0 but map cells from 1, so the 'x'
// after ten dots is cell 11 of map[0].
const ErrorCase ERROR_CASES[] = {
    {"bad JSON", "{\n  \"hero\": {\"name\": \"a\",}\n}", "in.json:2:"},
    {"not an object", "[1]", "expected an object"},
    {"unknown member at the top", R"({"heros": {}})", "heros: unknown member \"heros\""},
    {"unknown member (a typo)",
     R"({"places": [{"column": 1, "row": 1}, {"column": 2, "row": 1, "nmae": "x"}]})",
     "places[1].nmae at (2,1): unknown member"},
    {"member given twice", R"({"hero": {"name": "a", "name": "b"}})", "hero.name: is given twice"},
    {"text without a Johab form",
     R"({"places": [{"column": 1, "row": 1, "name": "샘", "talk": ["", "漢字"]}]})",
     "places[0].talk[1] at (1,1) 샘: \"漢\" has no Johab form"},
    {"text too long for its field", R"({"command_words": {"east": "가나다라마바"}})",
     "command_words.east: text is 12 bytes in Johab, the field holds 10"},
    {"number too big for its field", R"({"items": [{"number": 0, "price": 3000000000}]})",
     "items[0].price: 3000000000 does not fit the field"},
    {"byte too big", R"({"enemies": [{"kind": 0, "moves": 256}]})",
     "enemies[0].moves: 256 does not fit"},
    {"item slot below -1 as a byte",
     R"({"places": [{"column": 1, "row": 1, "shop_items": [-129]}]})", "places[0].shop_items[0]"},
    {"a fraction", R"({"hero": {"strength": 1.5}})",
     "hero.strength: expected a whole number, found a fraction"},
    {"a string for a number", R"({"hero": {"strength": "10"}})",
     "expected a whole number, found a string"},
    {"too many slots", R"({"places": [{"column": 1, "row": 1, "shop_items": [1, 2, 3, 4, 5, 6]}]})",
     "places[0].shop_items at (1,1): has 6 elements, the field has room for 5"},
    {"place without its row", R"({"places": [{"column": 1}]})",
     "places[0]: needs the member \"row\""},
    {"place off the map", R"({"places": [{"column": 21, "row": 1}]})",
     "places[0].column: 21 does not fit"},
    {"same place twice", R"({"places": [{"column": 1, "row": 1}, {"column": 1, "row": 1}]})",
     "places[1] at (1,1): the same entry as places[0]"},
    {"map row too short", R"({"map": ["...."]})", "map[0]: a map row has 20 cells"},
    {"map cell not known", R"({"map": ["..........x........."]})", "map[0]: cell 11 is 'x'"},
    {"picture row not hex",
     R"({"pictures": [{"number": 0, "rows": ["g00000000000000000000000000000"]}]})",
     "pictures[0].rows[0]: 'g' is not a colour"},
    {"training centre C", R"({"training_subjects": [{"centre": "C", "subject": 0}]})",
     "training_subjects[0].centre"},
    {"raw patch past the end", R"({"raw": [{"offset": 191999, "bytes": "0102"}]})",
     "raw[0].bytes: runs past the end"},
    {"a number past a double's range", R"({"hero": {"strength": 1e400}})",
     "hero.strength: is a number too large to read"},
    {"such a number in a list",
     R"({"places": [{"column": 1, "row": 1, "shop_items": [1, -1e400]}]})",
     "places[0].shop_items[1]: is a number too large"},
    {"such a number alone", "1e400", "error: is a number too large"},
    {"another format", R"({"format": "glimmore-save"})", "format: this is not a game"},
    {"a newer format version", R"({"format_version": 2})", "format version 2 is not known"},
};

// Runs each case twice, since a missing target and an existing one can go wrong in different ways:
// the first must not appear, the second must keep its bytes.
TEST(Import, MistakesAreReportedAndNothingIsWritten) {
    TestDir dir;
    for (const ErrorCase& c : ERROR_CASES) {
        // Adds the case's label to a failure, as the loop shares its assertions among all cases.
        SCOPED_TRACE(c.what);
        dir.write("in.json", c.json);
        // Into a new file: none appears.
        std::filesystem::remove("new.dat");
        ToolRun r = run_tool({"import", "in.json", "-o", "new.dat"});
        EXPECT_EQ(r.status, tool::EXIT_ERROR);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("in.json"), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists("new.dat"));
        // Over an existing file: it stays as it was.
        dir.write("old.dat", "old bytes");
        r = run_tool({"import", "in.json", "-o", "old.dat"});
        EXPECT_EQ(r.status, tool::EXIT_ERROR);
        EXPECT_EQ(dir.read("old.dat"), "old bytes");
        // The two entries are in.json and old.dat. The empty braces become a default
        // directory_iterator, which is the end iterator.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2)
            << "no temporary file left behind";
    }
}

TEST(Import, WarningsNameThePlaceAsCheckDoes) {
    TestDir dir;
    dir.write("in.json",
              R"({"places": [{"column": 2, "row": 3, "name": "우물", "gain_satiety": 12000}]})");
    const ToolRun r = run_tool({"import", "in.json", "-o", "x.dat"});
    // A warning alone does not make the import fail.
    EXPECT_EQ(r.status, 0);
    // On the command line the path is followed by the place's coordinates and name; the warnings
    // import_text collects hold the bare path.
    EXPECT_NE(r.err.find("in.json: warning: places[0].gain_satiety at (2,3) 우물: "),
              std::string::npos)
        << r.err;
}

TEST(Import, SyntaxErrorGivesLineAndColumn) {
    TestDir dir;
    dir.write("in.json", "{\n  \"hero\": {\n    \"name\": \"a\" \"b\"\n  }\n}\n");
    const ToolRun r = run_tool({"import", "in.json", "-o", "x.dat"});
    EXPECT_EQ(r.status, tool::EXIT_ERROR);
    EXPECT_NE(r.err.find("in.json:3:19: error:"), std::string::npos) << r.err;
}

} // namespace

namespace {

// docs/json-format.md gives every text field's sizes: the most the editor
// takes and the most the field holds.
TEST(Import, DocumentedTextSizesAreTheFields) {
    std::ifstream in(GLIMMORE_SOURCE_DIR "/docs/json-format.md");
    const std::string doc((std::istreambuf_iterator<char>(in)), {});
    for (const tool::Group& g : tool::game_groups()) {
        // Groups with a key are written as lists, so their fields are documented as group[].field;
        // a single group's are group.field.
        const bool listed = g.key != tool::KeyStyle::single;
        for (const tool::Field& f : g.fields) {
            if (f.type != tool::FieldType::text) continue;
            // The two table columns expected in the document: the editor's limit, then the field
            // size less one byte for the terminator.
            const std::string sizes =
                " | " + std::to_string(f.max) + " | " + std::to_string(f.size - 1) + " |";
            const std::string name = std::string(g.name) + (listed ? "[]." : ".") + f.name;
            // A field without a row of its own may be covered by a shared row, such as group.*,
            // which must then show the sizes that fit it.
            const bool named = doc.find("| `" + name + "`") != std::string::npos;
            const std::string row = "| `" + (named ? name : std::string(g.name) + ".*") + "`";
            const size_t at = doc.find(row);
            // Has to stop the test here, because substr throws when it is given npos as its start.
            ASSERT_NE(at, std::string::npos) << name;
            const std::string line = doc.substr(at, doc.find('\n', at) - at);
            EXPECT_NE(line.find(sizes), std::string::npos) << name << ": " << line;
        }
    }
}

// The example of docs/json-format.md imports cleanly.
TEST(Import, DocumentedExample) {
    std::ifstream in(GLIMMORE_SOURCE_DIR "/docs/json-format.md");
    const std::string doc((std::istreambuf_iterator<char>(in)), {});
    // The opening fence with its newline is 8 characters long, so the JSON starts at begin + 8 and
    // the closing fence is searched for from there.
    const auto begin = doc.find("```json\n"), end = doc.find("```\n", begin + 8);
    ASSERT_NE(begin, std::string::npos);
    tool::Warnings warnings;
    const auto image = import_text(doc.substr(begin + 8, end - begin - 8), &warnings);
    // The operands after << are evaluated only if the check fails, so warnings[0] is not touched
    // when the list is empty.
    EXPECT_TRUE(warnings.empty()) << warnings[0].path << ": " << warnings[0].message;
    // Index 4 is column 5 of row 1, the same place whose record is read next.
    EXPECT_EQ(definitions_of(*image).place_names[4].view(), "동굴"_jo.view());
    EXPECT_EQ(place_of(*image, 5, 1).clears_game, 1);
}

} // namespace
