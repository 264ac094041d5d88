// Console text on its way to the transcript (the platform's, or a sink a test
// has installed).
#pragma once

#include <cstddef>

namespace console {

void transcript_text(const char* johab, std::size_t length);
void transcript_line_break();
// Text put at screen pixel (x, y): on a line of its own.
void transcript_text_at(int x, int y, const char* johab, std::size_t length);

} // namespace console
