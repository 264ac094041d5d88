#include "platform/host/transcript.h"

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "common/johab.h"
#include "platform/host/reset_state.h"
#include "platform/host/transcript_file.h"
#include "platform/os/files.h"

namespace platform {

namespace {

using Position = std::pair<int, int>;

struct Positioned {
    Position at;
    std::string text;
};

struct Transcript {
    FILE* file = nullptr;
    TranscriptMirror mirror = nullptr; // the page's reader of the same text
    bool held_told = false;            // the held text was handed to the mirror as held
    bool muted = false;
    bool at_line_start = true;
    std::string pending_lead; // a lead byte whose trail byte comes in the next call
    // Positioned text is held back until something else is written, so a
    // text that grows in place (a line settling as it is revealed) shows
    // once, finished.
    std::optional<Positioned> held;
    std::map<Position, std::string> shown_at; // positioned text since the last cursor text
};

Transcript g_transcript;

bool active() {
    return g_transcript.file || g_transcript.mirror;
}

void emit(const std::string& text) {
    if (g_transcript.file) std::fwrite(text.data(), 1, text.size(), g_transcript.file);
    if (g_transcript.mirror) g_transcript.mirror(TranscriptPiece::text, text.data(), text.size());
}

// Johab bytes to UTF-8, keeping a trailing lone lead byte for the next call.
std::string decode(const char* johab, size_t length) {
    std::string bytes = g_transcript.pending_lead + std::string(johab, length);
    g_transcript.pending_lead.clear();
    std::string text;
    size_t i = 0;
    while (i < bytes.size()) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x80) {
            if (i + 1 >= bytes.size()) {
                g_transcript.pending_lead = bytes.substr(i);
                break;
            }
            text += common::johab_to_utf8(bytes.data() + i, 2);
            i += 2;
            continue;
        }
        if (c == '\n' || c == '\t' || c >= 0x20) text += static_cast<char>(c);
        ++i;
    }
    return text;
}

void write_text(const char* johab, size_t length) {
    std::string text = decode(johab, length);
    if (text.empty()) return;
    emit(text);
    g_transcript.at_line_start = text.back() == '\n';
}

void end_line() {
    g_transcript.pending_lead.clear();
    if (!g_transcript.at_line_start) emit("\n");
    g_transcript.at_line_start = true;
}

// Writes the held positioned text on a line of its own, unless the same text
// already stands there since the last cursor text.
void release_held() {
    if (!g_transcript.held) return;
    Positioned p = std::move(*g_transcript.held);
    g_transcript.held.reset();
    std::string& shown = g_transcript.shown_at[p.at];
    if (shown == p.text) return;
    shown = p.text;
    end_line();
    write_text(p.text.data(), p.text.size());
    end_line();
}

} // namespace

bool open_transcript(const char* path) {
    const TranscriptMirror mirror = g_transcript.mirror;
    g_transcript = Transcript{};
    g_transcript.mirror = mirror;
    g_transcript.file = os::open_file(path, "wb");
    return g_transcript.file != nullptr;
}

void close_transcript() {
    if (!g_transcript.file) return;
    release_held();
    if (!g_transcript.at_line_start) emit("\n");
    std::fclose(g_transcript.file);
    g_transcript.file = nullptr;
}

void set_transcript_mirror(TranscriptMirror mirror) {
    g_transcript.mirror = mirror;
}

void tell_held_transcript_text() {
    Transcript& t = g_transcript;
    if (!t.mirror || !t.held || t.held_told || t.muted) return;
    t.held_told = true;
    const std::string text = decode(t.held->text.data(), t.held->text.size());
    t.mirror(TranscriptPiece::held, text.data(), text.size());
}

bool transcript_enabled() {
    return active();
}

void set_transcript_muted(bool muted) {
    g_transcript.muted = muted;
}

void transcript_put(const char* johab, size_t length) {
    if (!active() || g_transcript.muted || length == 0) return;
    release_held();
    g_transcript.shown_at.clear();
    write_text(johab, length);
}

void transcript_put_at(int x, int y, const char* johab, size_t length) {
    if (!active() || g_transcript.muted || length == 0) return;
    const Position at{x, y};
    std::string text(johab, length);
    // Only a text that grows in place (a line settling character by
    // character) replaces the held one; anything else is a new text.
    const auto& h = g_transcript.held;
    if (h && !(h->at == at && text.size() > h->text.size() && text.starts_with(h->text)))
        release_held();
    g_transcript.held = Positioned{at, std::move(text)};
    g_transcript.held_told = false;
}

void transcript_highlight(const char* johab, size_t length) {
    if (!g_transcript.mirror) return;
    const std::string pending = std::move(g_transcript.pending_lead);
    g_transcript.pending_lead.clear();
    const std::string text = decode(johab, length);
    g_transcript.pending_lead = pending;
    g_transcript.mirror(TranscriptPiece::highlight, text.data(), text.size());
}

void transcript_break() {
    if (!active() || g_transcript.muted) return;
    release_held();
    end_line();
}

namespace detail {
void reset_transcript() {
    close_transcript();
    g_transcript = Transcript{};
}
} // namespace detail

} // namespace platform
