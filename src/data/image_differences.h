// How two data images differ, counted by what an author thinks in: places,
// items, enemy kinds, pictures, and whether anything else does.
#pragma once

#include "data/data_image.h"

namespace data {

struct ImageDifferences {
    int places = 0;     // cells whose name, map cell, event or its conditions differ
    int items = 0;      // items whose name, picture, price or value differ
    int enemies = 0;    // enemy kinds whose definition differs in any field
    int pictures = 0;   // item pictures
    bool other = false; // anything else: placements, hero, texts, words, settings
    bool operator==(const ImageDifferences&) const = default;
};

ImageDifferences count_differences(const DataImage& a, const DataImage& b);

} // namespace data
