/*
 * Lists a centre's lessons, reads a typed subject name and trades the hero's money for higher
 * numbers. The list from training_list is handed to run_training, which prints it afresh each
 * round and passes a subject whose name was typed to train. Both the printed list and train look
 * values up through gain, so the fee shown is the fee charged. train changes data::play_state
 * directly and then redraws the status.
 */
#include "play/training.h"

#include <string_view>

#include "common/le.h"
#include "console/text_window.h"
#include "data/globals.h"
#include "data/lookups.h"
#include "play/command_line.h"
#include "play/events.h"
#include "play/johab_text.h"
#include "play/play_screen.h"
#include "play/typed_line.h"
#include "widgets/colours.h"

namespace play {

using common::literals::operator""_jo;

namespace {

// A value the lookup does not have counts as 0, so callers need no empty case.
int32_t gain(int centre, int subject, data::TrainingValue k) {
    return training_value(data::definitions, centre, subject, k).value_or(0);
}

void show_training_list(int centre, const SubjectList& list) {
    const auto value_of = [centre](int j, data::TrainingValue k) {
        // The %8ld formats need a long, and a variadic call would not widen an int32_t by itself.
        return static_cast<long>(gain(centre, j, k));
    };
    widgets::set_colours(15, 0);
    console::console_puts("\n");
    for (int n = 0; n < list.count; ++n) {
        const int j = list.subjects[n];
        const std::string_view name = data::training_subject_name(data::definitions, centre, j);
        widgets::set_colours(15, 8);
        console::console_printf(
            "\n과목:  %-20.*s 가격:    %8ld 체력증가:%8ld\n"_jo, static_cast<int>(name.size()),
            name.data(), value_of(j, data::TRAIN_FEE), value_of(j, data::TRAIN_STAMINA_LIMIT));
        console::console_printf("힘증가: %8ld            민첩증가:%8ld 방어증가:%8ld"_jo,
                                value_of(j, data::TRAIN_STRENGTH), value_of(j, data::TRAIN_AGILITY),
                                value_of(j, data::TRAIN_DEFENCE));
        widgets::set_colours(15, 0);
        console::console_puts("\n");
    }
}

} // namespace

SubjectList training_list(int centre) {
    // Zeroed, because count is also the index of the next free slot.
    SubjectList list{};
    for (int j = 0; j < data::TRAINING_SUBJECT_COUNT; ++j) {
        // Keeps the subject's own index, not its position: if only 0 and 2 exist, subjects starts
        // 0, 2 and count is 2.
        if (data::training_subject_exists(data::definitions, centre, j))
            list.subjects[list.count++] = j;
    }
    return list;
}

bool train(int centre, int subject) {
    data::PlayState& s = data::play_state;
    const int32_t fee = gain(centre, subject, data::TRAIN_FEE);
    // Tested before anything is added, so a refused lesson leaves the hero unchanged. Money equal
    // to the fee is enough.
    if (s.money.get() < fee) return false;
    common::add_to(s.strength, gain(centre, subject, data::TRAIN_STRENGTH));
    common::add_to(s.agility, gain(centre, subject, data::TRAIN_AGILITY));
    common::add_to(s.defence, gain(centre, subject, data::TRAIN_DEFENCE));
    common::add_to(s.stamina_limit, gain(centre, subject, data::TRAIN_STAMINA_LIMIT));
    s.money = common::sub32(s.money.get(), fee);
    // Clamped before the redraw, so that the status shows the numbers as they are kept.
    clamp_hero_numbers();
    show_status_values();
    return true;
}

void run_training(int centre, const SubjectList& list) {
    std::string_view line;
    do {
        show_training_list(centre, list);
        read_command();
        // A view of command_line, so it must be taken anew after each read_command.
        line = typed_line();
        for (int n = 0; n < list.count; ++n) {
            const int j = list.subjects[n];
            // A lesson that cannot be paid returns false, and the search goes on through the rest
            // of the list.
            if (data::training_subject_name(data::definitions, centre, j) == line &&
                train(centre, j)) {
                // Leaves only the inner loop: one typed line buys at most one lesson, then the
                // list is shown again.
                break;
            }
        }
    } while (!line.empty());
}

} // namespace play
