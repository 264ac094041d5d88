#include "console/text_window.h"

#include <cstdarg>
#include <cstdio>

namespace console {

namespace {

// Formats into the 256-byte buffer: longer text is cut to 255 bytes (a
// two-byte character cut in half is then dropped by the output). The result
// is the number of bytes in the buffer, or negative on a format error.
int format_into(char (&buffer)[256], const char* format, va_list args) {
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (n < 0) {
        buffer[0] = 0;
        return n;
    }
    return n < static_cast<int>(sizeof buffer) ? n : static_cast<int>(sizeof buffer) - 1;
}

} // namespace

int console_printf(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    const int n = format_into(buffer, format, args);
    va_end(args);
    if (n > 0) console_puts(buffer);
    return n;
}

int console_printf_px(int x, int y, const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    const int n = format_into(buffer, format, args);
    va_end(args);
    if (n >= 0) put_text_px(x, y, buffer);
    return n;
}

int console_printf_cell(int col, int row, const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    const int n = format_into(buffer, format, args);
    va_end(args);
    if (n >= 0) put_text_cell(col, row, buffer);
    return n;
}

} // namespace console
