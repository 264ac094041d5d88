/*
 * Checks the script language that turns text into key, wait, shot and close events. Short strings
 * go through parse_key_script, and the tests compare the key words, held bits, waits and file
 * names it gives, or the bad token with its line and column. A second route, start_key_script
 * followed by next_script_event until ended is set, runs beside the whole parse and must give the
 * same events in the same order. check_key_script reports the same kind of error position but
 * leaves the event list empty.
 */
#include "platform/host/key_script.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

std::vector<uint16_t> words(const ScriptParse& p) {
    std::vector<uint16_t> w;
    for (const auto& e : p.events)
        if (e.kind == ScriptEvent::Kind::key) w.push_back(e.key.word);
    return w;
}

// A key word holds the scan code in its high byte and the character in its low byte: 'a' is
// 0x1E61, with 0x61 as the character. A key without a character has a zero low byte, as Up does
// with 0x4800. Line ends give no key, and "<<" gives one literal '<'.
TEST(KeyScript, ParsesKeysNamesAndDirectives) {
    struct Case {
        const char* text;
        std::vector<uint16_t> words;
    } cases[] = {
        {"ab", {0x1E61, 0x3062}},
        {"A", {0x1E41}},
        {"a b", {0x1E61, 0x3920, 0x3062}},
        {"a\nb\r\n", {0x1E61, 0x3062}},
        {"<<", {0x333C}},
        {"<Enter><Esc><Tab><Backspace><Space>", {0x1C0D, 0x011B, 0x0F09, 0x0E08, 0x3920}},
        {"<Up><Down><Left><Right><Home><End><PgUp><PgDn><Ins><Del>",
         {0x4800, 0x5000, 0x4B00, 0x4D00, 0x4700, 0x4F00, 0x4900, 0x5100, 0x5200, 0x5300}},
        {"<F1><F2><F10><F11><F12>", {0x3B00, 0x3C00, 0x4400, 0x5700, 0x5800}},
        {"<Ctrl+y><Ctrl+Left><Shift+Space><Ctrl+Up>", {0x1519, 0x7300, 0x3920, 0x8D00}},
        {"<Shift+F1><Alt+a><Shift+Ctrl+Left>", {0x5400, 0x1E00, 0x7300}},
    };
    for (const auto& c : cases) {
        ScriptParse p = parse_key_script(c.text);
        EXPECT_EQ(p.bad_token, "") << c.text;
        EXPECT_EQ(words(p), c.words) << c.text;
    }
}

TEST(KeyScript, HeldBitsGoWithTheKey) {
    // The capital R holds left Shift though no modifier is written, and the last r must hold
    // nothing, so held bits do not carry over from one key to the next.
    ScriptParse p = parse_key_script("R<Shift+Space><Ctrl+Up>r");
    // An assertion that stops the test, because the lines after it index the list up to 3.
    ASSERT_EQ(p.events.size(), 4u);
    EXPECT_EQ(p.events[0].key.held, SHIFT_LEFT);
    EXPECT_EQ(p.events[1].key.held, SHIFT_LEFT);
    EXPECT_EQ(p.events[2].key.held, SHIFT_CTRL);
    EXPECT_FALSE(p.events[2].key.bios_visible);
    EXPECT_EQ(p.events[3].key.held, 0);
}

TEST(KeyScript, WaitAndShot) {
    ScriptParse p = parse_key_script("<wait 250>x<shot out/a.png>");
    ASSERT_EQ(p.bad_token, "");
    ASSERT_EQ(p.events.size(), 3u);
    EXPECT_EQ(p.events[0].kind, ScriptEvent::Kind::wait);
    EXPECT_EQ(p.events[0].wait_ms, 250u);
    EXPECT_EQ(p.events[2].kind, ScriptEvent::Kind::shot);
    EXPECT_EQ(p.events[2].file, "out/a.png");
    // A close event does not end the script: the b after it is still read, which makes three
    // events.
    p = parse_key_script("a<close>b");
    ASSERT_EQ(p.events.size(), 3u);
    EXPECT_EQ(p.events[1].kind, ScriptEvent::Kind::close);
}

// Played one event at a time from its text, a script gives what parsing it
// whole gives; the check alone finds the same bad token.
TEST(KeyScript, ReadAsItGoesGivesTheSameEvents) {
    for (const char* text :
         {"", "\n\n", "ab\n<Enter><wait 5>\r\n<shot a.png><<x<close>y", "<Ctrl+Up>\n\n<F10>"}) {
        const ScriptParse whole = parse_key_script(text);
        // start_key_script already puts the first event in s.event, so the loop compares before it
        // steps. For the empty text and for line ends alone the script must be ended from the
        // start, and n stays 0.
        KeyScript s = start_key_script(text);
        size_t n = 0;
        for (; !s.ended; next_script_event(s), ++n) {
            // Stops a reader that gives too many events before it indexes past the list; the size
            // check after the loop catches one that ends too soon.
            ASSERT_LT(n, whole.events.size()) << text;
            const ScriptEvent& e = whole.events[n];
            EXPECT_EQ(s.event.kind, e.kind) << text;
            EXPECT_EQ(s.event.key.word, e.key.word) << text;
            EXPECT_EQ(s.event.wait_ms, e.wait_ms) << text;
            EXPECT_EQ(s.event.file, e.file) << text;
        }
        EXPECT_EQ(n, whole.events.size()) << text;
    }
    const ScriptParse checked = check_key_script("ab\n  <Entr>");
    EXPECT_EQ(checked.bad_token, "<Entr>");
    EXPECT_EQ(checked.line, 2);
    EXPECT_EQ(checked.column, 3);
    EXPECT_TRUE(checked.events.empty());
}

// An unclosed token is named only up to the end of its line, so "<Ent\ner>" gives "<Ent". Brackets
// take known names only: <y> is refused, though y alone is a key and <Ctrl+y> is accepted.
TEST(KeyScript, MalformedTokensAreNamed) {
    struct Case {
        const char* text;
        const char* bad;
    } cases[] = {
        {"ab<Bogus>", "<Bogus>"}, {"<wait x>", "<wait x>"},   {"<wait >", "<wait >"},
        {"<shot >", "<shot >"},   {"<Enter", "<Enter"},       {"<Ent\ner>", "<Ent"},
        {"<Ctrl+>", "<Ctrl+>"},   {"<F13>", "<F13>"},         {"<y>", "<y>"},
        {"\x01", "\x01"},         {"<Hyper+a>", "<Hyper+a>"},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_key_script(c.text).bad_token, c.bad) << c.text;
}

TEST(KeyScript, BadTokenHasItsLineAndColumnAndReadsPlainly) {
    struct Case {
        const char* text;
        int line, column;
        const char* shown;
    } cases[] = {
        {"ab<Bogus>", 1, 3, "\"<Bogus>\""},
        {"ab\n\tx", 2, 1, "\"\\t\" (a tab)"},
        {"<Enter>\r\nx<Enter\ny", 2, 2, "\"<Enter\""},
        // Columns count characters: the Hangul before the bad one is one column.
        {"\xed\x95\x9c", 1, 1, "\"\xed\x95\x9c\" (a character that is not ASCII)"},
        {"ab\xff", 1, 3, "\"\\xFF\" (a byte that is not ASCII)"},
        // Ill-formed UTF-8 (an overlong '/', a surrogate) is bytes, not a
        // character: shown escaped and counted byte by byte.
        {"a\xe0\x80\xaf", 1, 2, "\"\\xE0\" (a byte that is not ASCII)"},
        {"<shot \xed\xa0\x80><Bad>", 1, 11, "\"<Bad>\""},
        {"\n\n<wait 1>\x01", 3, 9, "\"\\x01\" (a control character)"},
        {"<shot a\tb.png><Bad\t>", 1, 15, "\"<Bad\\t>\""},
    };
    for (const auto& c : cases) {
        // Lines and columns count from 1, and a tab is one column wherever it stands. In "<shot
        // a\tb.png><Bad\t>" the first token fills columns 1 to 14, so the bad one starts at 15.
        ScriptParse p = parse_key_script(c.text);
        EXPECT_EQ(p.line, c.line) << c.text;
        EXPECT_EQ(p.column, c.column) << c.text;
        EXPECT_EQ(describe_token(p.bad_token), c.shown) << c.text;
    }
}

} // namespace
