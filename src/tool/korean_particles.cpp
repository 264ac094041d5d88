#include "tool/korean_particles.h"

namespace tool {

namespace {

enum class Ending { vowel, consonant, rieul, unknown };

// The last character of the word that is neither a closing mark nor a
// space, as a code point (0 when there is none or it is not UTF-8).
char32_t last_sound(std::string_view w) {
    while (!w.empty()) {
        const char c = w.back();
        if (c == '\'' || c == '"' || c == ')' || c == ']' || c == ' ') {
            w.remove_suffix(1);
            continue;
        }
        // Hangul syllables are three UTF-8 bytes.
        if (w.size() >= 3 && (static_cast<unsigned char>(w[w.size() - 3]) & 0xF0) == 0xE0) {
            const auto b = [&](size_t i) {
                return static_cast<unsigned char>(w[w.size() - 3 + i]);
            };
            return static_cast<char32_t>(((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) |
                                         (b(2) & 0x3F));
        }
        return static_cast<unsigned char>(c) < 0x80 ? static_cast<char32_t>(c) : 0;
    }
    return 0;
}

Ending ending_of(std::string_view word) {
    const char32_t c = last_sound(word);
    if (c >= 0xAC00 && c <= 0xD7A3) {
        const int final_consonant = static_cast<int>(c - 0xAC00) % 28;
        return final_consonant == 0   ? Ending::vowel
               : final_consonant == 8 ? Ending::rieul // ㄹ
                                      : Ending::consonant;
    }
    // Numbers as spoken: 영 일 이 삼 사 오 육 칠 팔 구, and 십 백 천 만 for a
    // number ending in 0 (all end in a consonant).
    switch (c) {
    case '1':
    case '7':
    case '8':
        return Ending::rieul;
    case '0':
    case '3':
    case '6':
        return Ending::consonant;
    case '2':
    case '4':
    case '5':
    case '9':
        return Ending::vowel;
    default:
        return Ending::unknown;
    }
}

} // namespace

std::string with_particle(std::string_view word, Particle particle) {
    struct Forms {
        const char *after_consonant, *after_vowel, *both;
    };
    static constexpr Forms FORMS[] = {
        {"을", "를", "을(를)"},
        {"이", "가", "이(가)"},
        {"은", "는", "은(는)"},
        {"으로", "로", "(으)로"},
    };
    const Forms& f = FORMS[static_cast<int>(particle)];
    const Ending e = ending_of(word);
    const char* p = e == Ending::unknown ? f.both
                    : e == Ending::vowel ? f.after_vowel
                    : e == Ending::rieul && particle == Particle::towards
                        ? f.after_vowel // ㄹ takes 로: 길로
                        : f.after_consonant;
    return std::string(word) + p;
}

} // namespace tool
