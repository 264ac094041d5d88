// Screen pixels saved from under a pop-up and put back when it closes.
#pragma once

#include <cstdint>
#include <vector>

namespace widgets {

struct SavedArea {
    int left = 0, top = 0;
    std::vector<uint8_t> pixels; // the graphics library's image form; empty when none held
    bool held() const { return !pixels.empty(); }
};

SavedArea save_area(int left, int top, int right, int bottom);
// Puts the pixels back and releases them.
void restore_area(SavedArea& area);

} // namespace widgets
