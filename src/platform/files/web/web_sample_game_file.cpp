#include <emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/files/sample_game.h"

namespace platform {

// In the page the sample game is built into the program's own files; under
// node the folder is the machine's, and the game lies beside the script.
std::string sample_game_file() {
    std::error_code ec;
    if (std::filesystem::is_regular_file("/sample/glimmore.dat", ec)) return "/sample/glimmore.dat";
    char* dir = reinterpret_cast<char*>(EM_ASM_INT({
        if (typeof process == 'undefined' || !process.argv[1]) return 0;
        var d = require('path').dirname(require('path').resolve(process.argv[1]));
        var n = lengthBytesUTF8(d) + 1;
        var p = _malloc(n);
        stringToUTF8(d, p, n);
        return p;
    }));
    if (!dir) return {};
    const std::filesystem::path p =
        std::filesystem::path(dir) / "games" / "sample" / "glimmore.dat";
    free(dir);
    return std::filesystem::is_regular_file(p, ec) ? p.string() : std::string();
}

} // namespace platform
