/*
 * Writes the program's Johab text to a file as UTF-8. Cursor text runs on as it comes, while
 * positioned text gets a line of its own and is skipped when the same text is already noted at
 * that place. Both go through write_text(), which joins characters split between calls and tracks
 * whether the file is at a line start. While no file is open, the put and break calls do nothing.
 */
#include "platform/transcript.h"

#include <cstdio>
#include <map>
#include <string>

#include "common/johab.h"
#include "platform/transcript_file.h"

namespace platform {

namespace {

struct Transcript {
    FILE* file = nullptr;
    bool at_line_start = true;
    std::string pending_lead; // a lead byte whose trail byte comes in the next call
    std::map<std::pair<int, int>, std::string>
        shown_at; // positioned text since the last cursor text
};

Transcript g_transcript;

void write_text(const char* johab, size_t length);

} // namespace

bool open_transcript(const char* path) {
    g_transcript.file = std::fopen(path, "wb");
    g_transcript.at_line_start = true;
    return g_transcript.file != nullptr;
}

void close_transcript() {
    if (!g_transcript.file) return;
    // The last line is ended, so the file does not stop in the middle of one.
    if (!g_transcript.at_line_start) std::fputc('\n', g_transcript.file);
    std::fclose(g_transcript.file);
    g_transcript.file = nullptr;
}

bool transcript_enabled() {
    return g_transcript.file != nullptr;
}

void transcript_put(const char* johab, size_t length) {
    if (!g_transcript.file || length == 0) return;
    // New cursor text makes the program forget positioned text, so the same words at the same
    // place are written again afterwards.
    g_transcript.shown_at.clear();
    write_text(johab, length);
}

void transcript_put_at(int x, int y, const char* johab, size_t length) {
    if (!g_transcript.file || length == 0) return;
    std::string& shown = g_transcript.shown_at[{x, y}];
    // A redraw of unchanged text adds nothing. A new place starts as an empty string, which cannot
    // match because length is not 0.
    if (shown.size() == length && shown.compare(0, length, johab, length) == 0) return;
    shown.assign(johab, length);
    transcript_break();
    write_text(johab, length);
    transcript_break();
}

namespace {

void write_text(const char* johab, size_t length) {
    std::string bytes = g_transcript.pending_lead + std::string(johab, length);
    g_transcript.pending_lead.clear();
    // Keep a trailing lone lead byte until its trail byte arrives.
    size_t i = 0, keep = bytes.size();
    while (i < bytes.size()) {
        // A trail byte can look like ASCII, so pairs are found by walking from the start. For 41
        // 88, keep is 1 and 88 waits; if 61 comes next, 88 61 is converted as one character.
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) {
            if (i + 1 >= bytes.size()) {
                keep = i;
                break;
            }
            i += 2;
        } else {
            ++i;
        }
    }
    g_transcript.pending_lead = bytes.substr(keep);
    std::string text;
    for (size_t j = 0; j < keep; ++j) {
        unsigned char c = static_cast<unsigned char>(bytes[j]);
        if (c >= 0x80) {
            text += common::johab_to_utf8(bytes.data() + j, 2);
            ++j;
        } else if (c == '\n' || c >= 0x20 || c == '\t') {
            text += static_cast<char>(c);
        }
    }
    if (text.empty()) return;
    std::fwrite(text.data(), 1, text.size(), g_transcript.file);
    g_transcript.at_line_start = text.back() == '\n';
}

} // namespace

void transcript_break() {
    if (!g_transcript.file) return;
    // A lead byte still waiting is dropped, so it cannot pair with the first byte of unrelated
    // text.
    g_transcript.pending_lead.clear();
    if (!g_transcript.at_line_start) std::fputc('\n', g_transcript.file);
    g_transcript.at_line_start = true;
}

} // namespace platform
