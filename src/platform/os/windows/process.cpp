/*
 * Starts another program with CreateProcessW, its output sent to files, and waits for it to end.
 * can_run and run_program both resolve the name through program_file, so they agree on which file
 * is meant. run_program joins the arguments into one command line with append_argument, opens the
 * files as inheritable handles, and closes its own copies once the child has been started or
 * refused.
 */
#include "platform/os/process.h"

#include <windows.h>

#include "platform/os/windows/wide.h"

namespace platform::os {

using windows::wide;

namespace {

// A program's name as given, or with ".exe" added the way the system adds
// it when it starts one.
std::wstring program_file(const std::string& program) {
    const std::wstring name = wide(program);
    // The name as given wins: with both tool and tool.exe there, tool is returned.
    for (const std::wstring& n : {name, name + L".exe"}) {
        const DWORD a = GetFileAttributesW(n.c_str());
        if (a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY)) return n;
    }
    return {};
}

// One argument as the C runtime's command-line reader takes it back:
// quoted, with backslashes doubled where a quote follows them. Nothing in
// it is ever read by a shell.
void append_argument(std::wstring& line, const std::wstring& arg) {
    if (!line.empty()) line += L' ';
    // An empty argument needs quotes too, or it would vanish from the line.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += arg;
        return;
    }
    line += L'"';
    size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Before a quote, each backslash is doubled and one more escapes the quote: one backslash
        // and a quote become three and a quote. Before other characters they stay as they are.
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

} // namespace

bool can_run(const std::string& program) {
    return !program_file(program).empty();
}

int run_program(const std::vector<std::string>& args, const std::string& output,
                const std::string& error_output) {
    if (args.empty()) return -1;
    const std::wstring program = program_file(args[0]);
    if (program.empty()) return -1;
    std::wstring line;
    append_argument(line, program);
    for (size_t i = 1; i < args.size(); ++i) append_argument(line, wide(args[i]));
    // TRUE makes the handles opened with this inheritable; without it the child could not use
    // them.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    const HANDLE out =
        CreateFileW(wide(output).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) return -1;
    const HANDLE err = error_output.empty()
                           ? out
                           : CreateFileW(wide(error_output).c_str(), GENERIC_WRITE,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (err == INVALID_HANDLE_VALUE) {
        CloseHandle(out);
        return -1;
    }
    const HANDLE in = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  &inherit, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW start = {};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = in;
    start.hStdOutput = out;
    start.hStdError = err;
    PROCESS_INFORMATION child = {};
    // The program is named apart from the line, so no search path is used; the line must be
    // writable, as the system may change it.
    const BOOL started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE,
                                        CREATE_NO_WINDOW, nullptr, nullptr, &start, &child);
    CloseHandle(out);
    if (err != out) CloseHandle(err);
    if (in != INVALID_HANDLE_VALUE) CloseHandle(in);
    if (!started) return -1;
    CloseHandle(child.hThread);
    DWORD status = 0;
    const bool ended = WaitForSingleObject(child.hProcess, INFINITE) == WAIT_OBJECT_0 &&
                       GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hProcess);
    // An exception's code (0xC0000005 and the like) is no exit by the program.
    if (!ended || status >= 0xC0000000u) return -1;
    return static_cast<int>(status);
}

} // namespace platform::os
