// The line the player entered last, as a bounded view of command_line.
#pragma once

#include <cstring>
#include <string_view>

#include "play/runtime_state.h"

namespace play {

inline std::string_view typed_line() {
    return {command_line, strnlen(command_line, COMMAND_LINE_SIZE)};
}

} // namespace play
