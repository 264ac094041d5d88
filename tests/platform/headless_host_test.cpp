#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/host/clock.h"
#include "platform/host/host.h"
#include "platform/host/keyboard.h"
#include "platform/host/speaker.h"
#include "platform/host/surface.h"
#include "platform/host/termination.h"
#include "platform/host/transcript.h"
#include "support/keys.h"
#include "support/test_dir.h"

using namespace platform;
using test_support::TestDir;

namespace {

HostOptions headless(const std::string& script) {
    std::ofstream("keys.txt") << script;
    HostOptions o;
    o.headless = true;
    o.keys_file = "keys.txt";
    return o;
}

// Runs a program's body on the started host until the end of its script
// unwinds out of it as a quit request, then ends as the program does: the
// host's files written, status 0.
template <class Body> [[noreturn]] void run_until_quit(Body body) {
    try {
        body();
    } catch (const QuitRequested&) {
        if (quit_requested()) {
            host_finish();
            std::exit(0);
        }
    }
    std::exit(4);
}

// Reads keys the way a menu does and reports what it saw and when.
[[noreturn]] void echo_keys() {
    for (;;) {
        int c = console_getch();
        std::fprintf(stderr, "[%d@%llu]", c, static_cast<unsigned long long>(elapsed_ms()));
    }
}

using HeadlessHost = ::testing::Test;

TEST_F(HeadlessHost, ScriptKeysArriveFiftyMillisecondsApartAndTheEndExitsCleanly) {
    TestDir dir;
    EXPECT_EXIT(
        {
            if (host_start(headless("ab<Up>")) != HostStart::ok) std::exit(3);
            run_until_quit(echo_keys);
        },
        ::testing::ExitedWithCode(0), "^\\[97@0\\]\\[98@50\\]\\[0@100\\]\\[72@100\\]$");
}

TEST_F(HeadlessHost, AFlushBeforeAskingNeverEatsAScriptKey) {
    TestDir dir;
    EXPECT_EXIT(
        {
            if (host_start(headless("xy")) != HostStart::ok) std::exit(3);
            run_until_quit([] {
                for (;;) {
                    // flush, a pause, flush again, then a waiting read
                    while (console_kbhit()) console_getch();
                    delay_ms(200);
                    while (console_kbhit()) console_getch();
                    std::fprintf(stderr, "[%c]", console_getch());
                }
            });
        },
        ::testing::ExitedWithCode(0), "^\\[x\\]\\[y\\]$");
}

TEST_F(HeadlessHost, PollingLoopGetsKeysAndWaitHoldsThemBack) {
    TestDir dir;
    EXPECT_EXIT(
        {
            if (host_start(headless("a<wait 1000>b")) != HostStart::ok) std::exit(3);
            run_until_quit([] {
                for (;;) {
                    if (console_kbhit())
                        std::fprintf(stderr, "[%c@%llu]", console_getch(),
                                     static_cast<unsigned long long>(elapsed_ms() / 100));
                }
            });
        },
        ::testing::ExitedWithCode(0), "^\\[a@0\\]\\[b@10\\]$");
}

TEST_F(HeadlessHost, ShotsScreenshotAndSoundLogAreWritten) {
#ifdef _WIN32
    // The child of a death test there is a new run of the test, in a
    // temporary folder of its own: what it writes is not where this looks.
    GTEST_SKIP() << "the files are written by a death test's child";
#endif

    TestDir dir;
    EXPECT_EXIT(
        {
            HostOptions o = headless("a<shot mid.png>b");
            o.screenshot_file = "end.png";
            o.sound_log_file = "sound.log";
            if (host_start(o) != HostStart::ok) std::exit(3);
            run_until_quit([] {
                for (;;) {
                    int c = console_getch();
                    screen().pixels[0][0] = static_cast<uint8_t>(c == 'a' ? 4 : 14);
                    mark_screen_changed();
                    sound(440);
                    delay_ms(100);
                    nosound();
                }
            });
        },
        ::testing::ExitedWithCode(0), "");
    std::string mid = dir.read("mid.png"), end = dir.read("end.png");
    ASSERT_GT(mid.size(), 8u);
    EXPECT_EQ(mid.substr(1, 3), "PNG");
    EXPECT_NE(mid, end); // the pixel differs between the two moments
    EXPECT_EQ(dir.read("sound.log"), "0 440\n100 off\n100 440\n200 off\n");
}

TEST(HeadlessHostStart, MalformedScriptIsRefused) {
    TestDir dir;
    EXPECT_EQ(host_start(headless("ab<Nope>")), HostStart::script_error);
}

} // namespace

namespace {

TEST(Transcript, PositionedTextRedrawnUnchangedIsWrittenOnce) {
#ifdef _WIN32
    // The child of a death test there is a new run of the test, in a
    // temporary folder of its own: what it writes is not where this looks.
    GTEST_SKIP() << "the files are written by a death test's child";
#endif

    TestDir dir;
    EXPECT_EXIT(
        {
            HostOptions o = headless("");
            o.transcript_file = "t.txt";
            if (host_start(o) != HostStart::ok) std::exit(3);
            for (int tick = 0; tick < 3; ++tick) {
                transcript_put_at(8, 16, "100", 3);
                transcript_put_at(8, 32, "7", 1);
            }
            transcript_put_at(8, 16, "9", 1); // growing in place at once: only the last
            transcript_put_at(8, 16, "99", 2);
            transcript_put_at(8, 16, "12", 2); // a new text in the same place
            transcript_put_at(8, 16, "99", 2);
            transcript_put_at(8, 32, "7", 1);
            transcript_put_at(8, 16, "100", 3);
            set_transcript_muted(true);
            transcript_put_at(8, 48, "flicker", 7);
            set_transcript_muted(false);
            transcript_put("hi\n", 3);
            transcript_put_at(8, 32, "7", 1); // after cursor text it counts again
            transcript_put("\xD0\x65", 1);    // a lead byte split across calls
            transcript_put("\x65", 1);
            host_finish();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(dir.read("t.txt"), "100\n7\n99\n12\n99\n100\nhi\n7\n한\n");
}

} // namespace

namespace {

using test_support::ScriptEnded;

TEST(TestScript, FeedsKeysOnlyWhenAskedAndReportsTheEnd) {
    ASSERT_TRUE(start_test_script("ab<Enter>", [] { throw ScriptEnded{}; }));
    while (console_kbhit()) console_getch(); // a flush never eats a scripted key
    std::string got;
    try {
        for (;;) got += static_cast<char>(console_getch());
    } catch (const ScriptEnded&) {}
    EXPECT_EQ(got, "ab\r");
    stop_test_script();
    EXPECT_FALSE(start_test_script("<Nope>"));
}

TEST(TestScript, TheEndIsAQuitRequestThatADeferralOnlyRecordsWhilePolling) {
    ASSERT_TRUE(start_test_script("a"));
    EXPECT_EQ(console_getch(), 'a');
    {
        QuitDeferral deferred;
        EXPECT_FALSE(console_kbhit());
        EXPECT_FALSE(console_kbhit()); // polling again: the end is seen, and only recorded
        EXPECT_TRUE(quit_requested());
        delay_ms(10);
        EXPECT_THROW(console_getch(), QuitRequested); // a wait nothing would answer
    }
    clear_quit_request();
    EXPECT_FALSE(quit_requested());
    EXPECT_THROW(console_getch(), QuitRequested);
    EXPECT_TRUE(quit_requested()); // still there for the code the quit unwinds to
    stop_test_script();
    EXPECT_FALSE(quit_requested());
}

// Raised signals: POSIX (Windows' console events come to the handler that
// os/windows/termination.cpp installs, mapped onto these numbers).
#ifndef _WIN32
// A signal ends the run at the next key test as a used-up script does, with
// keys still waiting in the script; the request is taken once.
TEST(TerminationSignals, EndTheRunAtTheNextKeyTestAndAreTakenOnce) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        ASSERT_TRUE(start_test_script("ab"));
        catch_termination_signals();
        EXPECT_EQ(console_getch(), 'a');
        std::raise(sig);
        try {
            console_getch();
            ADD_FAILURE() << "key read after signal " << sig;
        } catch (const QuitRequested& q) {
            EXPECT_FALSE(q.window_close) << sig;
        }
        EXPECT_EQ(termination_signal(), sig);
        EXPECT_EQ(take_termination_request(), 0);
        stop_test_script();
        std::signal(sig, SIG_DFL);
        reset_termination_state();
    }
}

// Once the program is ending, a second signal does not cut its shut-down.
TEST(TerminationSignals, AreNotTakenOnceTheProgramIsEnding) {
    catch_termination_signals();
    stop_taking_termination_requests();
    std::raise(SIGTERM);
    EXPECT_EQ(take_termination_request(), 0);
    EXPECT_EQ(termination_signal(), 0);
    std::signal(SIGTERM, SIG_DFL);
    reset_termination_state();
}
#endif

} // namespace
