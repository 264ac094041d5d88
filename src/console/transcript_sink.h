// Console text on its way to the transcript (the platform's, or a sink a test
// has installed).
#pragma once

#include <cstddef>

namespace console {

void transcript_text(const char* johab, std::size_t length);
void transcript_line_break();

} // namespace console
