// Runs the glimmore binary (path in GLIMMORE_BIN), or glimmore-tool built
// beside it, and collects its exit status, standard output and standard
// error (through the program's own way of starting a program, so the same
// on every system); or, where the system can fork, the program's own main
// in a forked child.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "shell/program.h"
#include "support/temp_folder.h"
#include "support/test_dir.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

struct ProgramRun {
    int status = -1; // exit status, or -1 when it did not exit normally
    std::string err;
    std::string out;
};

inline ProgramRun run_program(const std::string& bin, const std::vector<std::string>& args) {
    ProgramRun r;
    const std::filesystem::path files = test_support::make_temp_folder("glimmore-run");
    const std::filesystem::path out = files / "out", err = files / "err";
    std::vector<std::string> words = {bin};
    words.insert(words.end(), args.begin(), args.end());
    r.status =
        platform::os::run_program(words, platform::os::utf8_of(out), platform::os::utf8_of(err));
    r.out = test_support::read_file(out);
    r.err = test_support::read_file(err);
    std::error_code ec;
    std::filesystem::remove_all(files, ec);
    return r;
}

inline ProgramRun run_glimmore(const std::vector<std::string>& args) {
    const char* bin = std::getenv("GLIMMORE_BIN");
    if (!bin) return {};
    return run_program(bin, args);
}

inline ProgramRun run_tool(const std::vector<std::string>& args) {
    const char* program = std::getenv("GLIMMORE_BIN");
    if (!program) return {};
    return run_program(
        platform::os::utf8_of(platform::os::path_of(program).replace_filename("glimmore-tool")),
        args);
}

// A headless run from a key script in the test's folder.
inline ProgramRun run_headless(const std::string& keys, std::vector<std::string> extra = {}) {
    std::ofstream("keys.txt", std::ios::binary) << keys;
    std::vector<std::string> args = {"--headless", "--keys", "keys.txt", "--dir", "."};
    args.insert(args.end(), extra.begin(), extra.end());
    return run_glimmore(args);
}

#ifndef _WIN32
// The program's main in a forked child of the test, headless on the key
// script `keys` in the current folder, for what a separate program cannot be
// given: prepare() runs in the child first (a file fault hook, the
// environment). Its standard error goes to err.txt. The exit status, or -1
// when the child did not exit normally.
inline int run_main_forked(const std::string& keys, const std::vector<std::string>& extra,
                           const std::function<void()>& prepare) {
    std::ofstream("keys.txt", std::ios::binary) << keys;
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(::open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
        prepare();
        std::vector<std::string> words = {"glimmore", "--headless", "--keys",
                                          "keys.txt", "--dir",      "."};
        words.insert(words.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        std::exit(shell::program_main(static_cast<int>(words.size()), argv.data()));
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}
#endif
