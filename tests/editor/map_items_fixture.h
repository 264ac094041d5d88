// The screen and console as the program starts them (the reset before each
// test empties the definitions and the editor's run-long values), keys fed into the buffer as the
// keyboard would give them, and letters typed as themselves (English input).
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>

#include "data/globals.h"
#include "editor/editor_state.h"
#include "editor/map_editor.h"
#include "input/hangul_automaton.h"
#include "widgets/widget_fixture.h"

namespace map_items_test {

using namespace widget_test;

// The BIOS word of a console key code: control keys carry their scan codes,
// as the line editor sees them.
inline platform::KeyPress press(int code) {
    switch (code) {
    case input::KEY_ENTER:
        return {0x1C0D, 0, true};
    case input::KEY_ESC:
        return {0x011B, 0, true};
    case input::KEY_BACKSPACE:
        return {0x0E08, 0, true};
    case input::KEY_TAB:
        return {0x0F09, 0, true};
    case input::KEY_SPACE:
        return {0x3920, 0, true};
    default:
        return key_word(code);
    }
}
inline void keys(std::initializer_list<int> codes) {
    for (int c : codes) platform::push_key(press(c));
}
inline void type_letters(const std::string& text) {
    for (unsigned char c : text) platform::push_key(press(c));
}

class MapItemsTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        input::hangul_mode = 0;
    }
    static data::DefinitionArea& defs() { return data::definitions; }
};

} // namespace map_items_test
