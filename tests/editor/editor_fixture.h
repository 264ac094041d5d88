// Make mode on the program's screen: graphics mode and the base window with
// the built-in fonts, console text collected as UTF-8, the game records (the
// place buffer among them) and the editor's run-time values zeroed, and a
// fresh working folder.
//
// The editor screens flush the keyboard before their fields and read far
// more keys than the 15-key buffer holds, so a screen is run in a forked
// child on the headless host with a key script (keys enter only when the
// screen asks, and time is virtual, so tones and pauses cost nothing). The
// child hands back what the screen left: the definitions, the screen, the
// positioned texts, the editor's values and the speaker changes. A child
// that asks for a key after its script is used up ends without a result.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/johab.h"
#include "common/random.h"
#include "console/font_data.h"
#include "console/glyph_attributes.h"
#include "console/glyph_devices.h"
#include "console/glyphs.h"
#include "console/text_window.h"
#include "console_start.h"
#include "data/data_file.h"
#include "data/globals.h"
#include "editor/editor_state.h"
#include "editor/recovery_file.h"
#include "gfx/graphics_device.h"
#include "input/hangul_automaton.h"
#include "input/key_codes.h"
#include "platform/host.h"
#include "platform/key_script.h"
#include "platform/keyboard.h"
#include "platform/surface.h"
#include "screen_probe.h"
#include "test_dir.h"
#include "widgets/number_field.h"

namespace editor_test {

inline std::string jo(std::string_view utf8) {
    return common::utf8_to_johab(utf8);
}
inline std::string utf8(std::string_view johab) {
    return common::johab_to_utf8(johab.data(), johab.size());
}

// Keys in the notation of the headless key script, straight into the buffer
// (for screens that do not flush it; at most 15).
inline void type(std::string_view script) {
    platform::ScriptParse p = platform::parse_key_script(script);
    ASSERT_EQ(p.bad_token, "") << script;
    for (const auto& e : p.events) platform::push_key(e.key);
}

// What a screen run on a key script left behind.
struct Outcome {
    bool returned = false; // the screen returned before the script ran out
    data::DefinitionArea definitions{};
    std::vector<uint8_t> pixels; // 640 x 480 colour numbers
    int16_t edit_changed = 0, menu_cursor = 0, password_failures = 0;
    std::vector<std::string> texts;
    std::vector<std::string> sounds; // "hz" or "off", one per speaker change

    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * 640 + x]; }
    // Cells of a text row whose 8 x 16 pixels are not all the given colour.
    int marked_cells(int row, int colour) const {
        int n = 0;
        for (int col = 1; col <= 80; ++col) {
            bool plain = true;
            for (int y = (row - 1) * 16; y < row * 16; ++y)
                for (int x = (col - 1) * 8; x < col * 8; ++x) plain &= at(x, y) == colour;
            n += !plain;
        }
        return n;
    }
    bool shows(std::string_view text) const {
        for (const auto& t : texts)
            if (t.find(text) != std::string::npos) return true;
        return false;
    }
};

inline std::string slurp(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs `screen` in a child on the headless host fed by `keys`.
inline Outcome run_on_script(std::string_view keys, const std::function<void()>& screen) {
    std::ofstream("keys.txt", std::ios::binary) << keys;
    std::remove("outcome.bin");
    std::remove("sounds.txt");
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        platform::HostOptions o;
        o.headless = true;
        o.keys_file = "keys.txt";
        o.sound_log_file = "sounds.txt";
        if (platform::host_start(o) != platform::HostStart::ok) ::_exit(3);
        g_texts.clear();
        try {
            screen();
        } catch (const platform::QuitRequested&) {
            // The script ran out: the program's end, without a result.
            editor::write_recovery_file();
            gfx::close_graphics();
            platform::host_finish();
            ::_exit(0);
        }
        platform::host_finish();
        std::ofstream out("outcome.bin", std::ios::binary);
        out.write(reinterpret_cast<const char*>(&data::definitions), sizeof data::definitions);
        out.write(reinterpret_cast<const char*>(platform::screen().pixels),
                  sizeof platform::screen().pixels);
        const int16_t values[] = {editor::edit_changed, editor::editor_menu_cursor,
                                  editor::password_failures};
        out.write(reinterpret_cast<const char*>(values), sizeof values);
        for (const auto& t : g_texts)
            if (!t.empty()) out << t << '\n';
        out.close();
        ::_exit(0);
    }
    Outcome r;
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::istringstream sounds(slurp("sounds.txt"));
    for (std::string t, hz; sounds >> t >> hz;) r.sounds.push_back(hz);
    const std::string bin = slurp("outcome.bin");
    constexpr size_t screen_bytes = 640 * 480;
    constexpr size_t head = sizeof(data::DefinitionArea) + screen_bytes + 3 * sizeof(int16_t);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || bin.size() < head) {
        r.pixels.assign(screen_bytes, 0);
        return r;
    }
    r.returned = true;
    std::memcpy(&r.definitions, bin.data(), sizeof r.definitions);
    r.pixels.assign(bin.begin() + sizeof r.definitions,
                    bin.begin() + sizeof r.definitions + screen_bytes);
    int16_t values[3];
    std::memcpy(values, bin.data() + sizeof r.definitions + screen_bytes, sizeof values);
    r.edit_changed = values[0];
    r.menu_cursor = values[1];
    r.password_failures = values[2];
    std::istringstream lines(bin.substr(head));
    for (std::string line; std::getline(lines, line);) r.texts.push_back(line);
    return r;
}

class EditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        start_console_once(); // as the program starts it
        reset_console();
        input::composition = input::EMPTY_SYLLABLE;
        input::hangul_mode = 0;
        widgets::set_field_colours(15, 1, 14, 4);
        std::memset(&data::data_image, 0, sizeof data::data_image);
        std::memset(&data::definitions, 0, sizeof data::definitions);
        // A new data file's place records are made from the place buffer.
        std::memset(&data::place_buffer, 0, sizeof data::place_buffer);
        editor::edit_changed = 0;
        editor::editor_menu_cursor = 0;
        editor::password_failures = 0;
        common::srand(1);
        g_texts.clear();
        console::set_transcript_sink(&TEXT_RECORDER);
        ::alarm(60); // a screen waiting on an empty buffer would wait forever
    }
    void TearDown() override {
        ::alarm(0);
        console::set_transcript_sink(nullptr);
        EXPECT_EQ(platform::key_buffer_size(), 0) << "keys left unread";
        platform::clear_key_buffer();
    }

    // The program's own default data file in the working folder, loaded.
    static void default_data_file() {
        data::load_data_file();
        data::load_definitions();
    }

    TestDir dir;
};

} // namespace editor_test
