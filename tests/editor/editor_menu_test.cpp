#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/johab.h"
#include "data/edit_password.h"
#include "editor/edit_password_check.h"
#include "editor/editor_menu.h"
#include "editor/file_notice.h"
#include "editor/recovery_file.h"
#include "editor/recovery_offer.h"
#include "editor/run_editor.h"
#include "editor_fixture.h"
#include "platform/files/file_faults.h"

using namespace editor_test;

namespace {

class EditorMenu : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        default_data_file();
        original = slurp(data::DATA_FILE_NAME);
        ASSERT_EQ(original.size(), data::DATA_FILE_SIZE);
    }
    // Block 0 of the data file as it is now.
    static data::DefinitionArea stored_definitions() {
        data::DefinitionArea d{};
        const std::string file = slurp(data::DATA_FILE_NAME);
        if (file.size() >= sizeof d) std::memcpy(&d, file.data(), sizeof d);
        return d;
    }
    std::string original; // the data file before make mode
};

TEST_F(EditorMenu, ThePasswordPromptTakesOnlyTheStoredNumberAndHidesTheDigits) {
    struct Case {
        int16_t stored;
        const char* keys;
        int16_t result;
    } cases[] = {
        {0, "", 1}, // no password: no prompt
        {1234, "1234<Enter>", 1},
        {1234, "4321<Enter>", 0},
        {1234, "<Esc>", 0},        // leaves the starting 0
        {1234, "1234<Up>", 0},     // an arrow too
        {1234, "-1234<Enter>", 0}, // a negative number never matches
        {9999, "99999<Enter>", 1}, // a fifth digit shifts the first out
        {1, "<Enter>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        data::set_edit_password(c.stored);
        g_texts.clear();
        std::memset(platform::screen().pixels, 0, sizeof platform::screen().pixels);
        type(c.keys);
        EXPECT_EQ(editor::check_edit_password(), c.result);
        const bool prompted =
            std::find(g_texts.begin(), g_texts.end(), "PASSWORD:") != g_texts.end();
        EXPECT_EQ(prompted, c.stored != 0);
        if (!prompted) continue;
        // The panel is red and the five digit cells (39-43, row 14) are red on red.
        for (int x = 38 * 8; x < 43 * 8; ++x)
            for (int y = 13 * 16; y < 14 * 16; ++y) ASSERT_EQ(pixel(x, y), 4) << x << "," << y;
        EXPECT_EQ(pixel(218, 212), 4); // inside the frame
    }
}

TEST_F(EditorMenu, RefusalsRaiseTheToneAndFromTheFourthOnSoundTheAlarmEvenForTheRightPassword) {
    data::set_edit_password(1234);
    const Outcome o = run_on_script("<Esc>4321<Enter>1<Enter><Esc><Esc>1234<Enter>", [] {
        for (int i = 0; i < 6; ++i) editor::run_editor();
    });
    ASSERT_TRUE(o.returned);
    EXPECT_EQ(o.password_failures, 6);
    EXPECT_FALSE(std::filesystem::exists(data::BACKUP_FILE_NAME)); // never entered
    std::vector<std::string> tones;
    size_t alarm_tones = 0;
    for (const auto& s : o.sounds) {
        if (s == "1000" || s == "2000")
            ++alarm_tones;
        else if (s != "off")
            tones.push_back(s);
    }
    EXPECT_EQ(tones, (std::vector<std::string>{"700", "900", "1100", "1300", "1500", "1700"}));
    EXPECT_EQ(alarm_tones, 3u * 2 * 3000); // three alarms of 3000 two-tone passes
    // The alarm's random pixels: colours 0..14 anywhere on the screen.
    int lit = 0;
    for (int y = 0; y < 480; y += 4)
        for (int x = 0; x < 640; x += 4) lit += o.at(x, y) != 0 && o.at(x, y) != 15;
    EXPECT_GT(lit, 1000);
    EXPECT_EQ(slurp(data::DATA_FILE_NAME), original);
}

TEST_F(EditorMenu, MakeModeCopiesTheFileAndReopensOnTheEntryLastChosen) {
    const std::string key_down = "<Down>";
    std::string keys;
    for (int i = 0; i < 4; ++i) keys += key_down;
    keys += "<Enter>"; // the enemy events entry: straight back to the menu
    for (int i = 0; i < 7; ++i) keys += key_down;
    keys += "<Enter>"; // leave: nothing changed, no question
    keys += "<Enter>"; // the second visit opens on "leave"
    const Outcome o = run_on_script(keys, [] {
        editor::run_editor();
        std::remove(data::BACKUP_FILE_NAME);
        editor::run_editor();
    });
    ASSERT_TRUE(o.returned);
    EXPECT_EQ(o.menu_cursor, editor::MENU_LEAVE);
    EXPECT_EQ(o.edit_changed, 0);
    EXPECT_EQ(slurp(data::BACKUP_FILE_NAME), original); // made again on the second entry
    EXPECT_EQ(slurp(data::DATA_FILE_NAME), original);
    for (const char* entry : {"맵 만들기", "* 적 이벤트 만들기", "타이틀 & 엔딩구성", "그만하기"})
        EXPECT_TRUE(o.shows(entry)) << entry;
    EXPECT_FALSE(o.shows(" 저장하고  그만하기 "));
}

TEST_F(EditorMenu, SaveWritesTheDefinitionsAndTheBackupKeepsTheFileAsItWasOnEntry) {
    std::string keys;
    for (int i = 0; i < 10; ++i) keys += "<Down>";
    keys += "<Enter><Down><Enter>"; // save, then leave without a question
    const Outcome o = run_on_script(keys, [] {
        data::definitions.hero_name.assign("SAVED");
        editor::edit_changed = 1;
        editor::run_editor();
    });
    ASSERT_TRUE(o.returned);
    EXPECT_EQ(o.edit_changed, 0);
    EXPECT_FALSE(o.shows(" 저장하고  그만하기 "));
    EXPECT_EQ(stored_definitions().hero_name.view(), "SAVED");
    EXPECT_EQ(slurp(data::BACKUP_FILE_NAME), original);
}

TEST_F(EditorMenu, LeavingAfterAChangeAsksAndOnlyTheSecondAnswerLeavesUnsaved) {
    struct Case {
        const char* answer;
        bool saved;
    } cases[] = {
        {"<Enter>", true},
        {"<Down><Enter>", false},
        {"<Esc>", true},
        {"<Del>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        std::ofstream(data::DATA_FILE_NAME, std::ios::binary) << original;
        const Outcome o = run_on_script(std::string("<Enter>") + c.answer, [] {
            data::definitions.hero_name.assign("CHANGED");
            editor::edit_changed = 1;
            editor::editor_menu_cursor = editor::MENU_LEAVE;
            editor::run_editor();
        });
        ASSERT_TRUE(o.returned);
        EXPECT_TRUE(o.shows(" 저장하고  그만하기 "));
        EXPECT_TRUE(o.shows(" 저장않고  그만하기 "));
        EXPECT_EQ(stored_definitions().hero_name == "CHANGED", c.saved);
        EXPECT_EQ(o.edit_changed, c.saved ? 0 : 1); // stays set: the next visit asks again
    }
}

TEST_F(EditorMenu, ASaveTheFileDoesNotTakeKeepsTheWorkUnsavedAndLeavingKeepsItInTheRecoveryFile) {
    std::string keys;
    for (int i = 0; i < 10; ++i) keys += "<Down>";
    keys += "<Enter>";              // save: the data file is gone
    keys += "<Down><Enter><Enter>"; // leave: still asked; the first answer saves again
    const Outcome o = run_on_script(keys, [] {
        data::definitions.hero_name.assign("KEPT");
        editor::edit_changed = 1;
        std::remove(data::DATA_FILE_NAME);
        editor::run_editor();
    });
    ASSERT_TRUE(o.returned);
    EXPECT_TRUE(o.shows(" 저장하고  그만하기 "));
    EXPECT_EQ(o.edit_changed, 1);
    EXPECT_FALSE(std::filesystem::exists(data::DATA_FILE_NAME)); // not made by a save
    const std::string rec = slurp(editor::RECOVERY_FILE_NAME);
    ASSERT_EQ(rec.size(), data::DATA_FILE_SIZE);
    data::DefinitionArea d{};
    std::memcpy(&d, rec.data(), sizeof d);
    EXPECT_EQ(d.hero_name.view(), "KEPT");
    EXPECT_TRUE(o.shows("바뀐 내용은 GLIMMORE.REC 에 남겼슴"));
}

TEST(RecoveryNotice, NamesTheFileThatKeptTheWorkCutToFitTheNotice) {
    const auto utf8 = [](const std::string& johab) {
        return common::johab_to_utf8(johab.data(), johab.size());
    };
    EXPECT_EQ(utf8(editor::recovery_notice(true, "GLIMMORE.R01")),
              "바뀐 내용은 GLIMMORE.R01 에 남겼슴");
    // A per-user recovery file: its folder left out, its name cut from the left.
    const std::string long_name =
        editor::recovery_notice(false, "/h/.local/state/glimmore/my-long-games-1a2b3c4d.REC");
    EXPECT_EQ(utf8(long_name), "..mes-1a2b3c4d.REC 에도 남기지 못했슴");
    EXPECT_LE(editor::recovery_notice(true, "/s/" + std::string(60, 'x') + ".REC").size(), 40u);
}

TEST(RecoveryOffer, SaysWhatTheFileChangesByKindWithinItsPanel) {
    const auto utf8 = [](const std::string& johab) {
        return common::johab_to_utf8(johab.data(), johab.size());
    };
    EXPECT_EQ(utf8(editor::differences_text({})), "데이터 파일과 같음");
    EXPECT_EQ(utf8(editor::differences_text({3, 1, 0, 2, false})),
              "장소 3  아이템 1  적 0  그림 2");
    // Everything changed: the longest line still fits the panel's 44 cells.
    const std::string most = editor::differences_text({400, 60, 30, 60, true});
    EXPECT_EQ(utf8(most), "장소 400  아이템 60  적 30  그림 60  그 밖");
    EXPECT_LE(most.size(), 42u);
    EXPECT_EQ(utf8(editor::when_written_text("2027-01-04 22:50")), "2027-01-04 22:50 에 남긴 작업");
}

// Closing the window in make mode unwinds out of it with make mode still
// active; the program's end then writes the recovery file.
class RecoveryFile : public EditorMenu {
  protected:
    void SetUp() override {
        EditorMenu::SetUp();
        data::definitions.hero_name.assign("UNSAVED");
        data::data_image.blocks[data::PICTURE_BLOCK][7] = 0x5A; // an edited picture
    }
    // What the program's end does after the close unwound; returns its message.
    static std::string close_window_in_make_mode(int16_t changed) {
        // Used up at the first key the menu asks for, as a close there.
        EXPECT_TRUE(platform::start_test_script(""));
        editor::edit_changed = changed;
        EXPECT_THROW(editor::run_editor(), platform::QuitRequested);
        EXPECT_TRUE(editor::make_mode_active());
        ::testing::internal::CaptureStderr();
        editor::write_recovery_file();
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(RecoveryFile, UnsavedChangesGoToTheRecoveryFileAndNeverToTheDataFile) {
    EXPECT_NE(close_window_in_make_mode(1).find("GLIMMORE.REC"), std::string::npos);
    const std::string rec = slurp(editor::RECOVERY_FILE_NAME);
    ASSERT_EQ(rec.size(), data::DATA_FILE_SIZE);
    data::DefinitionArea d{};
    std::memcpy(&d, rec.data(), sizeof d);
    EXPECT_EQ(d.hero_name.view(), "UNSAVED");
    EXPECT_EQ(static_cast<uint8_t>(rec[data::PICTURE_BLOCK * data::BLOCK_SIZE + 7]), 0x5A);
    EXPECT_EQ(rec.substr(data::BLOCK_SIZE, data::BLOCK_SIZE),
              original.substr(data::BLOCK_SIZE, data::BLOCK_SIZE)); // place records
    EXPECT_EQ(slurp(data::DATA_FILE_NAME), original);
}

// Another run in the same folder makes a file of the name just chosen, in
// the moment before it is taken (the file seam stands there): that file is
// kept, and the work goes to the next free name.
int made_meanwhile(platform::FileCall call, const char* target) {
    const std::string name = std::filesystem::path(target).filename().string();
    if (call == platform::FileCall::rename && (name == "GLIMMORE.REC" || name == "GLIMMORE.R01"))
        std::ofstream(target) << "another run";
    return 0;
}

TEST_F(RecoveryFile, AFileMadeMeanwhileUnderTheChosenNameIsNeverReplaced) {
    platform::set_file_fault_hook(made_meanwhile);
    const std::string said = close_window_in_make_mode(1);
    EXPECT_NE(said.find("kept in GLIMMORE.R02"), std::string::npos) << said;
    EXPECT_EQ(editor::last_recovery_file(), "GLIMMORE.R02");
    EXPECT_EQ(slurp("GLIMMORE.REC"), "another run");
    EXPECT_EQ(slurp("GLIMMORE.R01"), "another run");
    EXPECT_EQ(slurp("GLIMMORE.R02").size(), data::DATA_FILE_SIZE);

    // Setting the waiting one aside: R01 and R02 stand, R03 is made meanwhile.
    platform::set_file_fault_hook([](platform::FileCall call, const char* target) {
        if (call == platform::FileCall::rename && std::string(target) == "GLIMMORE.R03")
            std::ofstream(target) << "another run";
        return 0;
    });
    const std::string aside = editor::set_recovery_aside();
    platform::set_file_fault_hook(nullptr);
    EXPECT_EQ(aside, "GLIMMORE.R04");
    EXPECT_EQ(slurp("GLIMMORE.R03"), "another run");
    EXPECT_EQ(slurp("GLIMMORE.R04"), "another run") << "the waiting file, moved whole";
    EXPECT_FALSE(std::filesystem::exists("GLIMMORE.REC"));
}

TEST_F(RecoveryFile, NothingIsWrittenWithoutChangesOrOutsideMakeMode) {
    EXPECT_EQ(close_window_in_make_mode(0), "");
    EXPECT_FALSE(std::filesystem::exists(editor::RECOVERY_FILE_NAME));
    editor::set_make_mode_active(true);
    editor::set_make_mode_active(false);
    editor::edit_changed = 1;
    EXPECT_FALSE(editor::write_recovery_file());
    EXPECT_FALSE(std::filesystem::exists(editor::RECOVERY_FILE_NAME));
}

} // namespace
