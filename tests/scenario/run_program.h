// Runs the glimmore binary (path in GLIMMORE_BIN), or glimmore-tool built
// beside it, and collects its exit status, standard output and standard
// error; or the program's own main in a forked child.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "shell/program.h"
#include "support/temp_folder.h"

struct ProgramRun {
    int status = -1; // exit status, or -1 when it did not exit normally
    std::string err;
    std::string out;
};

inline std::string shell_quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline ProgramRun run_program(const std::string& bin, const std::vector<std::string>& args) {
    ProgramRun r;
    std::string cmd = shell_quote(bin);
    for (const auto& a : args) cmd += " " + shell_quote(a);
    const std::filesystem::path errdir = test_support::make_temp_folder("glimmore-err");
    const std::string errfile = (errdir / "err.txt").string();
    cmd += " 2>" + shell_quote(errfile);
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int st = ::pclose(p);
    if (WIFEXITED(st)) r.status = WEXITSTATUS(st);
    std::ifstream in(errfile, std::ios::binary);
    r.err.assign(std::istreambuf_iterator<char>(in), {});
    std::error_code ec;
    std::filesystem::remove_all(errdir, ec);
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
    return run_program(std::filesystem::path(program).replace_filename("glimmore-tool"), args);
}

// A headless run from a key script in the test's folder.
inline ProgramRun run_headless(const std::string& keys, std::vector<std::string> extra = {}) {
    std::ofstream("keys.txt", std::ios::binary) << keys;
    std::vector<std::string> args = {"--headless", "--keys", "keys.txt", "--dir", "."};
    args.insert(args.end(), extra.begin(), extra.end());
    return run_glimmore(args);
}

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
