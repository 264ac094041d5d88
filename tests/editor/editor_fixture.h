// Make mode on the program's screen: graphics mode and the base window with
// the built-in fonts, console text collected as UTF-8, the game records and
// the editor's run-time values as the reset before each test left them
// (zero), and a fresh working folder.
//
// The editor screens flush the keyboard before their fields and read far
// more keys than the 15-key buffer holds, so a screen is run on a key
// script (keys enter only when the screen asks, and time is virtual, so
// tones and pauses cost nothing). The run hands back what the screen left:
// the definitions, the screen, the positioned texts, the editor's values
// and the speaker changes. A screen that asks for a key after its script
// is used up is ended there, without a result.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console_start.h"
#include "data/data_file.h"
#include "data/globals.h"
#include "editor/editor_state.h"
#include "input/hangul_automaton.h"
#include "input/key_codes.h"
#include "platform/host/host.h"
#include "platform/host/keyboard.h"
#include "platform/host/surface.h"
#include "support/keys.h"
#include "support/screen_probe.h"
#include "support/screen_test.h"
#include "support/test_dir.h"
#include "support/text.h"
#include "widgets/number_field.h"

namespace editor_test {

using namespace test_support;

inline std::string slurp(const std::string& name) {
    return read_file(name);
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

inline std::vector<std::string> g_sounds;

// Runs `screen` on the key script `keys`.
inline Outcome run_on_script(std::string_view keys, const std::function<void()>& screen) {
    Outcome r;
    g_sounds.clear();
    platform::set_tone_observer(
        [](unsigned hz) { g_sounds.push_back(hz ? std::to_string(hz) : "off"); });
    start_script(keys);
    g_texts.clear();
    try {
        screen();
        r.returned = true;
    } catch (const ScriptEnded&) {}
    platform::stop_test_script();
    platform::set_tone_observer(nullptr);
    r.sounds = g_sounds;
    if (!r.returned) {
        r.pixels.assign(640 * 480, 0);
        return r;
    }
    r.definitions = data::definitions;
    const auto& p = platform::screen().pixels;
    r.pixels.assign(&p[0][0], &p[0][0] + sizeof p);
    r.edit_changed = editor::edit_changed;
    r.menu_cursor = editor::editor_menu_cursor;
    r.password_failures = editor::password_failures;
    r.texts = recorded_texts();
    return r;
}

class EditorTest : public ScreenTest {
  protected:
    EditorTest() : ScreenTest(60) {}
    void SetUp() override {
        ScreenTest::SetUp();
        input::hangul_mode = 0;
        widgets::set_field_colours(15, 1, 14, 4);
    }

    // The program's own default data file in the working folder, loaded.
    static void default_data_file() {
        data::load_data_file();
        data::load_definitions();
    }

    TestDir dir;
};

} // namespace editor_test
