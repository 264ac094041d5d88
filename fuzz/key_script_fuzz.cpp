// The headless key script parser on any text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/host/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::ScriptParse p = platform::parse_key_script(text);
    // A refused script names a token that stands in it.
    if (!p.bad_token.empty() && text.find(p.bad_token) == std::string_view::npos) std::abort();
    for (const auto& e : p.events)
        if (e.kind == platform::ScriptEvent::Kind::shot && e.file.empty()) std::abort();
    return 0;
}
