/*
 * Builds a save name in a 16-byte work copy and writes it to the caller's buffer only at the very
 * end, so an Escape or a refused overwrite leaves that buffer untouched. With an extension the
 * player edits just the base name and the extension is added afterwards; without one the whole
 * name is edited. Both ways then meet in confirm_overwrite.
 */
#include <cstring>

#include "common/johab.h"
#include "input/key_codes.h"
#include "platform/files/dos_files.h"
#include "widgets/file_dialog.h"
#include "widgets/text_copy.h"

namespace widgets {

using namespace common::literals;

namespace {

constexpr auto CHECK_NAME = "이름을 확인하세요"_jo;
constexpr auto CHECK_NAME_AND_EXTENSION = "이름,확장자를 확인하세요"_jo;
constexpr auto OVERWRITE_QUESTION = " 에 겹쳐 쓸까요?(Y/n)"_jo;

// The default names just fit these limits, at 8 and 12 bytes, and the work copy has room for the
// longer one and its terminator.
constexpr int BASE_NAME_MAX = 8;
constexpr int FULL_NAME_MAX = 12;

// The name being worked on: up to 15 bytes.
struct WorkName {
    char chars[16];

    bool empty() const { return chars[0] == 0; }
    void set(const char* text) {
        std::strncpy(chars, text, sizeof chars - 1);
        chars[sizeof chars - 1] = 0;
    }
    void append(const char* text) {
        const size_t n = std::strlen(chars);
        std::strncat(chars, text, sizeof chars - 1 - n);
    }
    // The part before the first '.' or '+' of the first 8 bytes.
    void cut_to_base() {
        for (int i = 0; i < BASE_NAME_MAX && chars[i] != 0; ++i) {
            if (chars[i] == '.' || chars[i] == '+') {
                chars[i] = 0;
                return;
            }
        }
        // Reached when no '.' or '+' was found: "longfilename" becomes "longfile", while
        // "save1.dat" was already cut to "save1" above.
        chars[BASE_NAME_MAX] = 0;
    }
};

WorkName work_copy(std::span<const char> name) {
    // The zeroed array supplies the terminator, as at most 15 bytes are copied in.
    WorkName w{};
    const size_t n = bounded_length(name);
    std::memcpy(w.chars, name.data(), n < sizeof w.chars - 1 ? n : sizeof w.chars - 1);
    return w;
}

} // namespace

int16_t ask_save_name(IdleFunction idle, int col, int row, std::span<char> name,
                      const char* extension) {
    WorkName w = work_copy(name);
    if (extension[0] != 0) {
        w.cut_to_base();
        if (w.empty()) w.set(NONAME);
        if (prompt_dialog(idle, col, row, CHECK_NAME, BASE_NAME_MAX, w.chars) != input::KEY_ENTER)
            return input::KEY_ESC;
        // Asked again because the player may have erased the suggested name.
        if (w.empty()) w.set(NONAME);
        w.append(extension);
    } else {
        if (w.empty()) w.set(NONAME_WITH_EXTENSION);
        if (prompt_dialog(idle, col, row, CHECK_NAME_AND_EXTENSION, FULL_NAME_MAX, w.chars) !=
            input::KEY_ENTER)
            return input::KEY_ESC;
        if (w.empty()) w.set(NONAME_WITH_EXTENSION);
    }
    if (confirm_overwrite(idle, col, row, w.chars) != 'Y') return input::KEY_ESC;
    // A buffer too small for the whole name gets nothing rather than a cut name.
    if (!copy_text(name, w.chars)) return input::KEY_ESC;
    return input::KEY_ENTER;
}

int16_t confirm_overwrite(IdleFunction idle, int col, int row, const char* file_name) {
    if (!platform::file_exists(file_name)) return 'Y';
    char message[80];
    std::strncpy(message, file_name, 16);
    // strncpy writes no terminator when the name fills all 16 bytes, and strcat needs one.
    message[16] = 0;
    std::strcat(message, OVERWRITE_QUESTION);
    char answer[2] = {};
    // The closing key is not looked at. Escape gives the empty answer back, which counts as 'N'.
    prompt_dialog(idle, col, row, message, 1, answer);
    return answer[0] == 'y' || answer[0] == 'Y' ? 'Y' : 'N';
}

} // namespace widgets
