// What a death test finds in the ended child's error output. On Windows
// the test framework reads that output as text, which turns each CR LF the
// program wrote into a bare LF.
#pragma once

namespace test_support {

#ifdef _WIN32
inline constexpr const char* DEATH_CRLF = "\n";
#else
inline constexpr const char* DEATH_CRLF = "\r\n";
#endif

} // namespace test_support
