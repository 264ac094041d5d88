// Data files and save games may hold anything: random bytes are played and
// edited from start to end without a crash (run under the sanitizers too).
#include <random>

#include "data/edit_password.h"
#include "play_game.h"

namespace {

using namespace play_scenario;

std::string random_bytes(std::mt19937& gen, size_t n) {
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(gen() & 0xFF);
    return s;
}

// Every command of play mode, the romanised words of the built-in list.
constexpr const char* PLAY_KEYS =
    "<Enter><wait 300><Space><wait 3000><Space><wait 300><Space>"
    "<Shift+Space>ehd<Enter>tj<Enter>ska<Enter>qnr<Enter>dlgq<Enter>dl<Enter>"
    "ajr<Enter>a<Enter><Esc>an<Enter>x<Enter><Esc>rhkd<Enter>x<Enter>"
    "<Shift+Space>eat<Enter>look<Enter>fight<Enter><Esc><Space><Enter><Esc>talk<Enter>"
    "load<Enter><Enter><wait 300>ehd<Enter>save<Enter>GARBAGE<Enter><Esc>"
    "quit<Enter><Enter><Esc><wait 200>";

// Every entry of the editor menu, left again with Esc or F10.
std::string make_keys() {
    std::string k = "<Down><Enter><wait 300>";
    for (int entry = 0; entry < 10; ++entry) {
        k += "<Enter><wait 100><Right><Down><Space><Enter><Tab><Esc><F10><Esc><Esc><Esc><F10>"
             "<Esc><wait 100><Down>";
    }
    return k + "<Esc><wait 100>";
}

TEST(GarbageFiles, RandomDataFilesAndSaveGamesNeverCrashPlayOrMake) {
    ASSERT_NE(std::getenv("GLIMMORE_BIN"), nullptr);
    for (unsigned seed = 1; seed <= 8; ++seed) {
        TestDir dir;
        std::mt19937 gen(seed);
        std::memcpy(&data::data_image, random_bytes(gen, sizeof data::data_image).data(),
                    sizeof data::data_image);
        data::load_definitions();
        data::definitions.game_title.assign(seed % 2 ? "X" : "TITLE"); // a title screen in some
        data::set_edit_password(0);                                    // so that make mode opens
        data::store_definitions();
        dir.write(
            data::DATA_FILE_NAME,
            std::string(reinterpret_cast<const char*>(&data::data_image), sizeof data::data_image));
        dir.write("A.SAV", random_bytes(gen, 3178));
        dir.write("B.SAV", random_bytes(gen, 100)); // short

        for (const std::string& keys : {std::string(PLAY_KEYS), make_keys()}) {
            ProgramRun r =
                run_headless(keys, {"--seed", std::to_string(seed), "--transcript", "t.txt"});
            EXPECT_EQ(r.status, 0) << "seed " << seed << "\n" << keys << "\n" << r.err;
        }
        // The walk through make mode reached its screens, the last one too.
        const std::string t = read_file("t.txt");
        for (const char* title : {"지도 만들기", "아이템 만들기", "명령어 만들기"})
            EXPECT_NE(t.find(title), std::string::npos) << "seed " << seed << ": " << title;
        EXPECT_EQ(std::filesystem::file_size(data::DATA_FILE_NAME), sizeof data::data_image);
    }
}

} // namespace
