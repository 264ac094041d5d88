// The checker's own pieces, shared by its files: the list findings go into,
// and the words its messages are made of.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tool/check_findings.h"
#include "tool/check_reach.h"

namespace tool::check {

// A condition no player can meet, which may keep places out of reach.
struct Cause {
    int place;
    std::string what; // e.g. "스위치 7번"
    Grant grant;      // what meeting it would take
};

struct Checker {
    std::vector<Finding> found;
    std::vector<Cause> causes;
    void add(const char* kind, int place, std::string problem, std::string advice,
             bool stops = false) {
        found.push_back({kind, place, std::move(problem), std::move(advice), stops});
    }
};

std::string utf8(std::string_view johab);
std::string number(int64_t v);
// Concatenation by appending: joining temporaries with + draws a false
// -Wrestrict from g++ 12.
std::string cat(std::initializer_list<std::string_view> parts);
// "(3,1) 성문", or "(3,1)" for a place without a name.
std::string place_label(int place);
// "아이템 '열쇠'", or "아이템 25번" for one without a name.
std::string item_label(int item);

// The parts of check_game after the conditions and the reach, in order.
void check_teleports(Checker& c);
void check_shops(Checker& c);
void check_enemies(Checker& c);
void check_placement_kinds(Checker& c);
void check_words(Checker& c);
void check_texts(Checker& c);

} // namespace tool::check
