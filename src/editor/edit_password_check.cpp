/*
 * Guards make mode with a numeric password and answers wrong entries with noise. The check only
 * reports its result; counting is left to refuse_make_mode, whose shared counter password_failures
 * decides both the pitch of the tone and whether the siren runs.
 */
#include "editor/edit_password_check.h"

#include "common/random.h"
#include "console/text_window.h"
#include "data/edit_password.h"
#include "data/limits.h"
#include "editor/editor_state.h"
#include "gfx/drawing_surface.h"
#include "platform/host/speaker.h"
#include "widgets/beep.h"
#include "widgets/boxes.h"
#include "widgets/colours.h"
#include "widgets/number_field.h"

namespace editor {

namespace {

constexpr int ALARM_PASSES = 3000;
constexpr int ALARM_PIXELS = 100;
constexpr int16_t FAILURES_BEFORE_ALARM = 3;

void random_pixels() {
    for (int i = 0; i < ALARM_PIXELS; ++i) {
        const int x = common::R(639);
        const int y = common::R(479);
        gfx::putpixel(x, y, common::R(15));
    }
}

} // namespace

int16_t check_edit_password() {
    const int16_t stored = data::get_edit_password();
    // A stored 0 means no password, so the prompt is skipped entirely.
    if (stored == 0) return 1;
    widgets::save_and_set_colours(15, 4);
    widgets::draw_panel(210, 200, 350, 230, 4);
    console::console_printf_cell(29, 14, "PASSWORD:");
    widgets::set_field_colours(4, 4, 4, 4);
    // ESC or an arrow leaves the starting 0, which no password matches.
    int16_t typed = 0;
    widgets::number_field(38, 13, 4, data::SMALL_NUMBER_LIMIT, -data::SMALL_NUMBER_LIMIT, typed,
                          true);
    return typed == stored ? 1 : 0;
}

void sound_password_alarm(int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        platform::sound(1000);
        random_pixels();
        platform::sound(2000);
        random_pixels();
    }
}

void refuse_make_mode() {
    if (password_failures < INT16_MAX) ++password_failures; // no wrap back to "few failures"
    // The counter is raised first: the third refusal compares 3 > 3 and gets just the tone, the
    // fourth compares 4 > 3.
    if (password_failures > FAILURES_BEFORE_ALARM) sound_password_alarm(ALARM_PASSES);
    // The first refusal gives 500 + 200 = 700, the fourth 1300.
    widgets::beep(static_cast<unsigned>(500 + 200 * password_failures), 2000);
}

} // namespace editor
