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
#include "support/png.h"

namespace editor_test {

struct ScreenRun {
    Outcome outcome;
    std::vector<uint8_t> image; // the data image, empty when the screen did not return
    data::PlaceRecord place{};  // the place buffer
    std::string extra;
};

// `extra` is called after the screen and returns bytes to hand back.
inline ScreenRun run_screen(std::string_view keys, const std::function<void()>& screen,
                            const std::function<std::string()>& extra = {}) {
    ScreenRun r;
    r.outcome = run_on_script(keys, screen);
    if (!r.outcome.returned) return r;
    const auto* image = reinterpret_cast<const uint8_t*>(&data::data_image);
    r.image.assign(image, image + sizeof data::data_image);
    r.place = data::place_buffer;
    if (extra) r.extra = extra();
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
