// The program's banner: shown in the screen frame's top bar, copied into
// every new data file as its version stamp, its first 26 characters shown on
// the play screen.
#pragma once

#include <string_view>

namespace common {

constexpr const char VERSION_LINE[] = "GLIMMORE VER 1.2 96-02-11";
constexpr const char PROGRAM_BANNER[] =
    "GLIMMORE VER 1.2 96-02-11 / GLIMMORE: the GLIMMORE authors";
// The credit where the banner's does not fit: the play screen's six bytes,
// the picture editor's help line.
constexpr const char SHORT_CREDIT[] = "v1.2";

static_assert(std::string_view(PROGRAM_BANNER).starts_with(VERSION_LINE));
static_assert(sizeof(PROGRAM_BANNER) <= 100, "the banner and its zero fit the version stamp");
static_assert(sizeof(SHORT_CREDIT) - 1 <= 6, "the play screen has room for six bytes");

} // namespace common
