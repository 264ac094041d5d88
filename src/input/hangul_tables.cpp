#include "input/hangul_tables.h"

#include "input/jamo.h"

namespace input {

namespace {

using namespace jamo;

struct Pair {
    uint8_t first;
    uint8_t second;
    uint8_t result;
};

constexpr Pair DOUBLE_INITIALS[] = {
    {G, G, GG}, {D, D, DD}, {B, B, BB}, {S, S, SS}, {J, J, JJ},
};

// Extended vowels come before the compounds so that they win a tie.
constexpr Pair JOINED_VOWELS[] = {
    {A, I, AE},   {YA, I, YAE}, {EO, I, E},   {YEO, I, YE}, {WA, I, WAE}, {WEO, I, WE}, {O, A, WA},
    {O, AE, WAE}, {O, I, OE},   {U, EO, WEO}, {U, E, WE},   {U, I, WI},   {EU, I, UI},
};

// first is a final code, second the initial code of the typed consonant. FG with G is not listed,
// so that pair gives 0.
constexpr Pair COMPOUND_FINALS[] = {
    {FG, S, FGS}, {FN, J, FNJ}, {FN, H, FNH}, {FR, G, FRG}, {FR, M, FRM}, {FR, B, FRB},
    {FR, S, FRS}, {FR, T, FRT}, {FR, P, FRP}, {FR, H, FRH}, {FB, S, FBS},
};

// Final of each initial ㄱ..ㅎ.
constexpr uint8_t FINAL_OF_INITIAL[] = {
    FG, FGG, FN, FD, NO_FINAL, FR, FM, FB, NO_FINAL, FS, FSS, FNG, FJ, NO_FINAL, FC, FK, FT, FP, FH,
};
// The codes index the table directly, so it needs 0x93 - 0x81 + 1 = 19 entries.
static_assert(sizeof(FINAL_OF_INITIAL) == H - G + 1);

// Split of each final ㄱ..ㅎ: what stays, what moves.
constexpr FinalSplit FINAL_SPLITS[] = {
    {NO_FINAL, G}, {NO_FINAL, GG}, {FG, S},        {NO_FINAL, N}, {FN, J},       {FN, H},
    {NO_FINAL, D}, {NO_FINAL, R},  {FR, G},        {FR, M},       {FR, B},       {FR, S},
    {FR, T},       {FR, P},        {FR, H},        {NO_FINAL, M}, {NO_FINAL, B}, {FB, S},
    {NO_FINAL, S}, {NO_FINAL, SS}, {NO_FINAL, NG}, {NO_FINAL, J}, {NO_FINAL, C}, {NO_FINAL, K},
    {NO_FINAL, T}, {NO_FINAL, P},  {NO_FINAL, H},
};
static_assert(sizeof(FINAL_SPLITS) / sizeof(FINAL_SPLITS[0]) == FH - FG + 1);

// 0 is free to mean "no match", as the jamo codes start at 0x81.
template <size_t n> uint8_t look_up(const Pair (&table)[n], uint8_t first, uint8_t second) {
    for (const Pair& p : table)
        if (p.first == first && p.second == second) return p.result;
    return 0;
}

} // namespace

uint8_t double_initial(uint8_t initial, uint8_t typed) {
    return look_up(DOUBLE_INITIALS, initial, typed);
}

uint8_t join_vowels(uint8_t vowel, uint8_t typed) {
    return look_up(JOINED_VOWELS, vowel, typed);
}

// "None" comes back as NO_FINAL (0xC0) here, not as 0.
uint8_t final_of(uint8_t initial) {
    return is_initial(initial) ? FINAL_OF_INITIAL[initial - G] : NO_FINAL;
}

uint8_t compound_final(uint8_t final, uint8_t typed) {
    return look_up(COMPOUND_FINALS, final, typed);
}

// FGS (0xC3) has index 2 and splits into FG and S; FGG (0xC2) moves whole as GG.
FinalSplit split_final(uint8_t final) {
    if (!is_final(final)) return {NO_FINAL, NO_INITIAL};
    return FINAL_SPLITS[final - FG];
}

} // namespace input
