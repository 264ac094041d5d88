// A screen run on a key script (editor_fixture.h), handing back besides the
// definitions what it left in the data image and the place buffer, and the
// bytes of any value the test names. Screens that clear themselves when left
// are looked at through <shot FILE> in the script.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/globals.h"
#include "editor_fixture.h"
#include "scenario/play_game.h"

namespace editor_test {

using play_scenario::read_shot;
using play_scenario::Shot;

struct ScreenRun {
    Outcome outcome;
    std::vector<uint8_t> image; // the data image, empty when the screen did not return
    data::PlaceRecord place{};  // the place buffer
    std::string extra;
};

// `extra` is called in the child after the screen and returns bytes to hand back.
inline ScreenRun run_screen(std::string_view keys, const std::function<void()>& screen,
                            const std::function<std::string()>& extra = {}) {
    ScreenRun r;
    std::remove("image.bin");
    r.outcome = run_on_script(keys, [&] {
        screen();
        std::ofstream out("image.bin", std::ios::binary);
        out.write(reinterpret_cast<const char*>(&data::data_image), sizeof data::data_image);
        out.write(reinterpret_cast<const char*>(&data::place_buffer), sizeof data::place_buffer);
        if (extra) out << extra();
    });
    const std::string bin = slurp("image.bin");
    constexpr size_t head = sizeof(data::DataImage) + sizeof(data::PlaceRecord);
    if (!r.outcome.returned || bin.size() < head) return r;
    r.image.assign(bin.begin(), bin.begin() + sizeof(data::DataImage));
    std::memcpy(&r.place, bin.data() + sizeof(data::DataImage), sizeof r.place);
    r.extra = bin.substr(head);
    return r;
}

template <class T> std::string bytes_of(const T& v) {
    return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}
template <class T> T from_bytes(const std::string& s) {
    T v{};
    if (s.size() >= sizeof v) std::memcpy(&v, s.data(), sizeof v);
    return v;
}

} // namespace editor_test
