// What the host runs on: a window (the one this build has, host/sdl/ or
// host/web/, through window_host.cpp) or no device at all (host/headless/:
// keys from a key script, on virtual time). The host picks one when it
// starts and from then on calls it through this record, never asking which
// it is: every difference between a window and a headless run is here.
// Before any host has started the window's record stands, with no window
// open: real time, and nothing to show or to read keys from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/key_script.h"
#include "platform/host/pacing.h"

namespace platform::backend {

struct Backend {
    // The run's inputs, read before the host opens its output files (the
    // key script). usage_error or script_error with a message on stderr.
    HostStart (*load)(const HostOptions& options, const std::string& keys_file_as_given);
    // The device, opened after the output files (the window), with the
    // pacing its waits keep to; `note` is a passing word for the title.
    // device_error with a message on stderr.
    HostStart (*open)(const HostOptions& options, const std::string& note, pacing::Pacing& pacing);
    void (*close)();
    // Everything of the last run dropped, as when the program was loaded.
    void (*forget)();
    uint64_t (*now_us)();
    // Lets `us` pass: slept for real, or the virtual clock moved on.
    void (*sleep_us)(uint64_t us);
    // The program read the clock's ticks: headless, a loop that waits for
    // the clock alone must still see it move.
    void (*clock_ticks_read)();
    // Every host_pump: host events fetched and the screen presented when due.
    void (*pump)();
    // Every keyboard test and read, after the pump: `waiting` when the
    // program waits for a key (a read that waits, or a test again right
    // after one that found nothing).
    void (*poll)(bool blocking, bool waiting);
    // A keyboard test found no key: give up the CPU for as long as the
    // pacing allows. `clock_read`: the program read the clock since the
    // last empty test (cleared by a backend that looks at it).
    void (*idle)(pacing::Pacing& pacing, bool& clock_read);
    // The program took a key out of the buffer.
    void (*key_taken)();
    // Shift/Ctrl/Alt bits held now, `of_last_key` being those of the key
    // taken last: a window knows its keyboard's live state instead.
    uint8_t (*held_bits)(uint8_t of_last_key);
    void (*tone)(unsigned hz);
    // Text mode (false) or graphics mode (true) entered.
    void (*show_graphics)(bool graphics);
};

const Backend& window_backend();
const Backend& headless_backend();

// For tests in one process (start_test_script): the headless run's keys
// (a checked script) from now on, on virtual time; on_end runs when they
// are used up.
void play_test_script(std::string_view keys, void (*on_end)());

} // namespace platform::backend
