// Placeholder until the generated table lands.
#include "console/font_data.h"
namespace console {
const uint8_t BUILTIN_ASCII_FONT[128 * 16] = {};
}
