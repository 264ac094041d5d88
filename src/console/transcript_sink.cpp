/*
 * Sends console text to the installed sink, or to the platform's transcript while none is set.
 */
#include "console/transcript_sink.h"

#include "console/text_window.h"
#include "platform/host/transcript.h"

namespace console {

namespace {
const TranscriptSink* g_sink = nullptr;
} // namespace

// Only the pointer is kept, so the sink must outlive its use; null brings the platform's
// transcript back.
void set_transcript_sink(const TranscriptSink* sink) {
    g_sink = sink;
}

void transcript_text(const char* johab, std::size_t length) {
    if (length == 0) return;
    if (g_sink)
        g_sink->put(johab, length);
    else
        platform::transcript_put(johab, length);
}

void transcript_line_break() {
    if (g_sink)
        g_sink->line_break();
    else
        platform::transcript_break();
}

void transcript_text_at(int x, int y, const char* johab, std::size_t length) {
    if (g_sink) {
        // The sink is given no position, and an empty text still breaks the line twice.
        g_sink->line_break();
        if (length) g_sink->put(johab, length);
        g_sink->line_break();
    } else {
        platform::transcript_put_at(x, y, johab, length);
    }
}

} // namespace console
