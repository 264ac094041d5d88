// Placeholder until the generated tables land.
#include "console/font_data.h"
namespace console {
const uint8_t BUILTIN_INITIAL_GLYPHS[8 * 19 * 32] = {};
const uint8_t BUILTIN_MEDIAL_GLYPHS[4 * 21 * 32] = {};
const uint8_t BUILTIN_FINAL_GLYPHS[4 * 27 * 32] = {};
}
