/*
 * Turns a typed line into a command number by comparing it with a fixed table and with the words
 * in the game's definitions. Both tables here are indexed by the Command values, so their rows
 * must keep that order. fill_default_command_words() writes to the definitions that
 * match_command() is given to read, so it has to run first for the defaults to count.
 */
#include "play/command_words.h"

#include "data/lookups.h"
#include "play/johab_text.h"

namespace play {

// Rows may share a word, and then the later row gets it: 임마 is in rows 12 and 13 and starts a
// fight, 이 is in rows 6 and 12 and means talk.
const std::string_view BUILTIN_WORDS[COMMAND_COUNT][SYNONYMS] = {
    {JO<"동">.view(), JO<"우">.view(), JO<"오">.view(), JO<"오른쪽">.view(), JO<"ehd">.view(),
     JO<"dn">.view(), JO<"dh">.view(), JO<"dhfmsWhr">.view()},
    {JO<"서">.view(), JO<"좌">.view(), JO<"왼">.view(), JO<"왼쪽">.view(), JO<"tj">.view(),
     JO<"whk">.view(), JO<"dhls">.view(), JO<"dhlsWhr">.view()},
    {JO<"남">.view(), JO<"하">.view(), JO<"아">.view(), JO<"아래쪽">.view(), JO<"ska">.view(),
     JO<"gk">.view(), JO<"dk">.view(), JO<"밑">.view()},
    {JO<"북">.view(), JO<"상">.view(), JO<"위">.view(), JO<"위쪽">.view(), JO<"qnr">.view(),
     JO<"tkd">.view(), JO<"dnl">.view(), JO<"dnlWhr">.view()},
    {JO<"저장">.view(), JO<"쓰기">.view(), JO<"기록">.view(), JO<"보관">.view(), JO<"save">.view(),
     JO<"write">.view(), JO<"저">.view(), JO<"기억">.view()},
    {JO<"읽기">.view(), JO<"부르기">.view(), JO<"부름">.view(), JO<"읽음">.view(),
     JO<"load">.view(), JO<"read">.view(), JO<"로드">.view(), JO<"부">.view()},
    {JO<"이용">.view(), JO<"수련">.view(), JO<"산다">.view(), JO<"판다">.view(), JO<"산">.view(),
     JO<"수">.view(), JO<"판">.view(), JO<"이">.view()},
    {JO<"그만">.view(), JO<"끝">.view(), JO<"중단">.view(), JO<"종료">.view(), JO<"중">.view(),
     JO<"종">.view(), JO<"땡">.view(), JO<"나가">.view()},
    {JO<"x">.view(), JO<"exit">.view(), JO<"quit">.view(), JO<"q">.view(), JO<"나감">.view(),
     JO<"그">.view(), JO<"end">.view(), JO<"Rmx">.view()},
    {JO<"먹어">.view(), JO<"먹">.view(), JO<"먹음">.view(), JO<"먹는다">.view(), JO<"eat">.view(),
     JO<"가져">.view(), JO<"식사">.view(), JO<"ajr">.view()},
    {JO<"무장">.view(), JO<"장착">.view(), JO<"장비">.view(), JO<"사용">.view(), JO<"무">.view(),
     JO<"장">.view(), JO<"an">.view(), JO<"써">.view()},
    {JO<"부숴">.view(), JO<"부순다">.view(), JO<"제거">.view(), JO<"삭제">.view(), JO<"제">.view(),
     JO<"뽀개">.view(), JO<"break">.view(), JO<"clear">.view()},
    {JO<"대화">.view(), JO<"이야기">.view(), JO<"야">.view(), JO<"임마">.view(), JO<"말">.view(),
     JO<"말하기">.view(), JO<"이">.view(), JO<"안녕">.view()},
    {JO<"전투">.view(), JO<"싸워">.view(), JO<"쳐">.view(), JO<"때려">.view(), JO<"공격">.view(),
     JO<"임마">.view(), JO<"꺼져">.view(), JO<"바보">.view()},
    {JO<"봐">.view(), JO<"본다">.view(), JO<"상황">.view(), JO<"상태">.view(), JO<"도움">.view(),
     JO<"지도">.view(), JO<"위치">.view(), JO<"봄">.view()},
};

const std::string_view DEFAULT_AUTHOR_WORDS[COMMAND_COUNT] = {
    JO<"동">.view(),   JO<"서">.view(),   JO<"남">.view(),   JO<"북">.view(),   JO<"저장">.view(),
    JO<"부름">.view(), JO<"이용">.view(), JO<"그만">.view(), JO<"끝">.view(),   JO<"먹어">.view(),
    JO<"무장">.view(), JO<"부숴">.view(), JO<"대화">.view(), JO<"전투">.view(), JO<"봐">.view(),
};

std::optional<int> match_command(std::string_view line, const data::DefinitionArea& d) {
    std::optional<int> match;
    for (int i = 0; i < COMMAND_COUNT * SYNONYMS; ++i) {
        // One index runs over the whole table: 50 is command 50 / 8 = 6, word 50 % 8 = 2. The
        // author's word is compared again on each of a command's eight passes, which does not
        // change the result.
        const int command = i / SYNONYMS;
        if (line == BUILTIN_WORDS[command][i % SYNONYMS] ||
            line == data::command_word(d, command)) {
            // The loop goes on from here, as a later match must be able to replace this one.
            match = command;
        }
    }
    return match;
}

void fill_default_command_words(data::DefinitionArea& d) {
    for (int c = 0; c < COMMAND_COUNT; ++c) {
        // Words the author set are kept, and since no default is empty, a second run changes
        // nothing.
        if (d.command_words[c].empty()) d.command_words[c].assign(DEFAULT_AUTHOR_WORDS[c]);
    }
}

} // namespace play
