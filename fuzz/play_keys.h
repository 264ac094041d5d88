// Play-mode command words as typed on the 2-beolsik layout in Hangul mode.
#pragma once

namespace fuzz_run {

inline constexpr const char* EAST = "ehd<Enter>";    // 동
inline constexpr const char* WEST = "tj<Enter>";     // 서
inline constexpr const char* SOUTH = "ska<Enter>";   // 남
inline constexpr const char* NORTH = "qnr<Enter>";   // 북
inline constexpr const char* USE = "dldyd<Enter>";   // 이용
inline constexpr const char* LOOK = "qhk<Enter>";    // 봐
inline constexpr const char* SAVE = "wjwkd<Enter>";  // 저장
inline constexpr const char* LOAD = "qnfma<Enter>";  // 부름
inline constexpr const char* FIGHT = "wjsxn<Enter>"; // 전투
inline constexpr const char* TALK = "eoghk<Enter>";  // 대화
inline constexpr const char* EAT = "ajrdj<Enter>";   // 먹어
inline constexpr const char* EQUIP = "anwkd<Enter>"; // 무장
inline constexpr const char* BREAK = "qntnj<Enter>"; // 부숴
inline constexpr const char* GOBLIN = "ehRoql<Enter>";
inline constexpr const char* KNIFE_WORD = "zkf<Enter>";  // 칼
inline constexpr const char* HERB_WORD = "dirch<Enter>"; // 약초

// Talk, fight, shop, equip, eat, walk, train, look, save, restore, break,
// and time for the wandering enemies: every kind of turn the game has.
inline std::string play_tour() {
    return std::string("<Enter>") + TALK + GOBLIN + "<Esc>" + FIGHT + GOBLIN + "<Enter><Space>" +
           EAST + USE + "tksek<Enter>" + KNIFE_WORD + HERB_WORD + HERB_WORD + "<Enter>" +
           "vksek<Enter>" + HERB_WORD + "<Enter><Enter>" + EQUIP + KNIFE_WORD + "<Enter>" + EAT +
           HERB_WORD + "<Esc>" + SOUTH + WEST + USE + "cna<Enter><Enter>" + NORTH + LOOK + SAVE +
           "<Del>HERO<Enter>" + LOAD + "<Enter>" + BREAK + KNIFE_WORD + "<Enter>" + "<wait 3000>" +
           LOOK;
}

} // namespace fuzz_run
