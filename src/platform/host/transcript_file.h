#pragma once

#include <cstddef>

namespace platform {

bool open_transcript(const char* path);
void close_transcript();

// The page's reader of the transcript (the web build's screen-reader log):
// it gets the transcript's text as written, in UTF-8, and besides it the
// positioned text still held back (which may yet grow in place, so it comes
// again as text once settled) and the highlighted menu entries.
enum class TranscriptPiece { text, held, highlight };
using TranscriptMirror = void (*)(TranscriptPiece piece, const char* utf8, size_t length);
void set_transcript_mirror(TranscriptMirror mirror);
// Hands the held positioned text to the mirror, once: the program is about
// to wait for a key, and what it has drawn is all there is to read.
void tell_held_transcript_text();

} // namespace platform
