// Johab texts with static storage, for tables of the program's own words:
// JO<"동"> is the Johab form of the UTF-8 literal, made by the compiler.
#pragma once

#include "common/johab.h"

namespace play {

template <common::FixedUtf8 S> inline constexpr auto JO = common::literals::operator""_jo<S>();

} // namespace play
