/*
 * Finds the letter keys that type a Johab word by running the program's own input rules backwards.
 * Two tables, built on first use, lead from a syllable code to its jamo and from a jamo to its
 * key. keys_for_word gathers the keys for each run of syllables, composes them again with the
 * forward rules, and gives the script only if the result equals the word.
 */
#include "tool/walkthrough_keys.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "input/hangul_automaton.h"
#include "input/hangul_tables.h"
#include "input/jamo.h"
#include "input/johab_syllable.h"
#include "input/key_map.h"

namespace tool {

namespace {

using input::JamoSyllable;

// The key of each jamo, from the program's keyboard map.
const std::map<uint8_t, char>& key_of_jamo() {
    // emplace keeps the first entry for a jamo, so the plain keys go in before the shifted ones. A
    // jamo that both give is then typed without Shift.
    static const std::map<uint8_t, char> table = [] {
        std::map<uint8_t, char> t;
        for (char k = 'a'; k <= 'z'; ++k)
            t.emplace(static_cast<uint8_t>(input::map_letter_key(k, false)), k);
        // Shift gives the doubled consonants and two vowels; an upper-case
        // letter in a key script is the key with Shift.
        for (char k = 'A'; k <= 'Z'; ++k)
            t.emplace(static_cast<uint8_t>(input::map_letter_key(k, true)), k);
        return t;
    }();
    return table;
}

// Every syllable the composition can make, by its Johab code.
const std::map<uint16_t, JamoSyllable>& syllables() {
    static const std::map<uint16_t, JamoSyllable> table = [] {
        std::map<uint16_t, JamoSyllable> t;
        // Finals start at NO_FINAL so that syllables without a final are in the table too.
        for (uint8_t i = input::jamo::G; i <= input::jamo::H; ++i)
            for (uint8_t v = input::jamo::A; v <= input::jamo::I; ++v)
                for (uint8_t f = input::NO_FINAL; f <= input::jamo::FH; ++f) {
                    const JamoSyllable s{i, v, f};
                    t.emplace(input::johab_value(s), s);
                }
        return t;
    }();
    return table;
}

// One jamo as one key, or as two keys the composition joins into it.
std::optional<std::string> keys_of(uint8_t jamo, uint8_t (*join)(uint8_t, uint8_t),
                                   uint8_t (*as_key)(uint8_t)) {
    // Single keys are tried first, so a pair is used only when no one key gives the jamo. as_key
    // turns a key's jamo into the code it has in the wanted position; join takes its first jamo in
    // that form and the second as typed.
    const auto& keys = key_of_jamo();
    for (const auto& [a, ka] : keys)
        if (as_key(a) == jamo) return std::string(1, ka);
    for (const auto& [a, ka] : keys)
        for (const auto& [b, kb] : keys)
            if (join(as_key(a), b) == jamo) return std::string{ka, kb};
    return std::nullopt;
}

// For initials and vowels the key's jamo code is used as it is; only finals need input::final_of.
uint8_t itself(uint8_t j) {
    return j;
}

// Keys come in typing order, initial, vowel, final: 한 is g, k, s. A part without keys makes the
// whole syllable untypable.
std::optional<std::string> syllable_keys(const JamoSyllable& s) {
    const auto initial = keys_of(s.initial, input::double_initial, itself);
    const auto vowel = keys_of(s.vowel, input::join_vowels, itself);
    if (!initial || !vowel) return std::nullopt;
    std::string keys = *initial + *vowel;
    if (input::has_final(s)) {
        const auto final = keys_of(s.final, input::compound_final, input::final_of);
        if (!final) return std::nullopt;
        keys += *final;
    }
    return keys;
}

// The letters composed again, as the prompt's Hangul reader does.
std::string compose(std::string_view letters) {
    std::string out;
    JamoSyllable s{};
    // Writes the syllable held in s as two Johab bytes and clears it; with nothing held it does
    // nothing, so no empty code gets into the result.
    auto flush = [&] {
        if (input::is_empty(s)) return;
        uint8_t code[2];
        input::johab_code(s, code);
        out.append(reinterpret_cast<const char*>(code), 2);
        s = {};
    };
    for (const char k : letters) {
        const auto jamo = static_cast<uint8_t>(input::map_letter_key(k, k >= 'A' && k <= 'Z'));
        // An empty result means the jamo went into s. Otherwise it began a new syllable, so s is
        // finished and must be written before next replaces it.
        const JamoSyllable next = input::add_jamo_to(jamo, s);
        if (!input::is_empty(next)) {
            flush();
            s = next;
        }
    }
    // The last syllable has no jamo after it to push it out.
    flush();
    return out;
}

} // namespace

std::optional<std::string> keys_for_word(std::string_view johab) {
    std::string script, letters;
    std::string check;
    // Composes the run of letters gathered so far. Runs are composed whole because where one
    // syllable ends can depend on the next key.
    auto end_run = [&] {
        check += compose(letters);
        letters.clear();
    };
    for (size_t i = 0; i < johab.size(); ++i) {
        const auto c = static_cast<uint8_t>(johab[i]);
        if (c < 0x80) {
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c < 0x20 || c == 0x7F)
                return std::nullopt;
            // The run must be closed before this character is added, or check would have the two
            // in the wrong order.
            end_run();
            check += static_cast<char>(c);
            // "<" opens a key name such as <Space> in the script, so a real one is doubled.
            script += c == '<' ? "<<" : c == ' ' ? "<Space>" : std::string(1, static_cast<char>(c));
            continue;
        }
        if (i + 1 >= johab.size()) return std::nullopt;
        // A Johab syllable is two bytes, high byte first: 0x88 and 0x61 make 0x8861. The increment
        // steps over the second byte.
        const uint16_t code = static_cast<uint16_t>(c << 8 | static_cast<uint8_t>(johab[++i]));
        const auto found = syllables().find(code);
        if (found == syllables().end()) return std::nullopt;
        const auto keys = syllable_keys(found->second);
        if (!keys) return std::nullopt;
        letters += *keys;
        script += *keys;
    }
    end_run();
    // Refuses a word whose keys would group into other syllables. An empty word passes and gives
    // an empty script.
    if (check != johab) return std::nullopt;
    return script;
}

} // namespace tool
