#include "console/base_window.h"

// Replaced by the text-window module.
namespace console {
void create_base_window(int, int) {}
} // namespace console
