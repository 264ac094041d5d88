/*
 * Hides the edit password in a carrier word computed from the other, random words, and recovers it
 * by subtracting the same sum and constant.
 */
#include "data/edit_password.h"

#include "common/random.h"
#include "data/globals.h"

namespace data {

namespace {

// 16-bit sum of all words but the carrier.
int32_t sum_of_others(const PasswordWords& pw) {
    int32_t sum = 0;
    for (int i = 0; i < PASSWORD_WORD_COUNT; ++i) {
        if (i != PASSWORD_CARRIER_WORD) sum = common::wrap16(sum + pw.words[i].get());
    }
    return sum;
}

} // namespace

void mix_password(PasswordWords& pw, int16_t password) {
    for (auto& w : pw.words) w = common::R(1000);
    // Must follow the draw, which fills this word too. With the others summing to 15000, password
    // 1234 gives 19751, and unmixing subtracts 15000 and 3517 again.
    pw.words[PASSWORD_CARRIER_WORD] =
        common::wrap16(int32_t{password} + sum_of_others(pw) + PASSWORD_CONSTANT);
}

int16_t unmix_password(const PasswordWords& pw) {
    return common::wrap16(int32_t{pw.words[PASSWORD_CARRIER_WORD].get()} - sum_of_others(pw) -
                          PASSWORD_CONSTANT);
}

void set_edit_password(int16_t password) {
    mix_password(definitions.password_words, password);
}

int16_t get_edit_password() {
    return unmix_password(definitions.password_words);
}

} // namespace data
