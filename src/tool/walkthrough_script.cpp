#include "tool/walkthrough_script.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "common/johab.h"
#include "data/globals.h"
#include "data/lookups.h"
#include "platform/os/folders.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "play/command_words.h"
#include "tool/walkthrough_keys.h"

namespace tool {

namespace fs = std::filesystem;
using platform::os::utf8_of;

namespace {

using common::literals::operator""_jo;

// The first word that the prompt takes for the command (the author's word
// first, then the built-in ones) and that can be typed.
std::optional<std::string> command_keys(int command) {
    // The order matters, as the first usable word wins.
    std::vector<std::string_view> words{data::command_word(data::definitions, command)};
    for (const std::string_view w : play::BUILTIN_WORDS[command]) words.push_back(w);
    for (const std::string_view w : words) {
        // A word may be taken by another command in this game's definitions, so each one is put
        // through the prompt's own matching before it is used.
        if (w.empty() || play::match_command(w, data::definitions) != command) continue;
        if (const auto keys = keys_for_word(w)) return *keys + "<Enter>";
    }
    return std::nullopt;
}

std::optional<std::string> name_keys(std::string_view name) {
    const auto keys = keys_for_word(name);
    if (!keys) return std::nullopt;
    return *keys + "<Enter>";
}

std::string utf8(std::string_view johab) {
    return common::johab_to_utf8(johab.data(), johab.size());
}

} // namespace

KeyScript key_script(const std::vector<Step>& steps) {
    const data::DefinitionArea& d = data::definitions;
    KeyScript out;
    auto need = [&](const std::optional<std::string>& keys, const std::string& what) {
        if (!keys && out.problem.empty()) out.problem = what + " cannot be typed at the prompt";
        return keys.value_or("");
    };
    // The main menu's first choice is play; the title screen waits for a key.
    std::string k = "<Enter><wait 4000>";
    if (d.game_title.bytes[0] != 'X') k += "<Enter><wait 500>";
    for (const Step& s : steps) {
        switch (s.kind) {
        case StepKind::move:
            k += need(command_keys(s.what), "the move command");
            break;
        case StepKind::use:
            k += need(command_keys(play::CMD_USE), "the use command");
            if (s.what == 1) k += "<Enter>"; // out of the shop or centre at once
            break;
        case StepKind::buy:
            k += need(command_keys(play::CMD_USE), "the use command");
            k += need(name_keys(("산다"_jo).view()), "the buy word");
            k += need(name_keys(data::item_name(d, s.what)),
                      "item name " + utf8(data::item_name(d, s.what)));
            k += "<Enter><Enter>";
            break;
        case StepKind::train: {
            const int centre = s.what / data::TRAINING_SUBJECT_COUNT;
            const int subject = s.what % data::TRAINING_SUBJECT_COUNT;
            const std::string_view name = data::training_subject_name(d, centre, subject);
            k += need(command_keys(play::CMD_USE), "the use command");
            for (int lesson = 0; lesson < s.exchanges; ++lesson)
                k += need(name_keys(name), "subject name " + utf8(name));
            k += "<Enter>";
            break;
        }
        case StepKind::fight:
        case StepKind::talk: {
            const int kind = d.enemy_placements[s.what].kind - 1;
            const std::string_view name = data::enemy_name(d, kind);
            const bool fight = s.kind == StepKind::fight;
            k += need(command_keys(fight ? play::CMD_FIGHT : play::CMD_TALK), "the fight command");
            k += need(name_keys(name), "enemy name " + utf8(name));
            if (!fight) {
                k += "<Enter>"; // an empty line leaves the question of whom
                break;
            }
            // Enter starts the fight. Each exchange waits for a key; the fight
            // may end at any of them, so they are answered with a key the
            // prompt after it ignores (Backspace on an empty line), enough
            // for nearly every fight. An empty line then leaves the question
            // of whom, when it is asked again.
            k += "<Enter>";
            for (int x = 0; x < s.exchanges; ++x) k += "<Backspace>";
            if (s.asked_again) k += "<Enter>";
            break;
        }
        }
        k += "\n";
    }
    // The key after the win, and time for the ending screen.
    k += "<wait 1000><Enter><wait 8000>\n";
    if (out.problem.empty()) out.keys = k;
    return out;
}

std::string program_beside_tool() {
    const std::string folder = platform::os::program_folder();
    if (folder.empty()) return "glimmore";
    return platform::os::utf8_of(platform::os::path_of(folder) / "glimmore");
}

namespace {

// A file that cannot be opened reads as empty, so a run that left no transcript simply fails to
// show the ending.
std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

Proof prove_walkthrough(const data::DataImage& image, const std::string& keys,
                        const std::string& program, const std::vector<unsigned>& seeds) {
    Proof proof;
    std::vector<std::string> ending;
    const auto& d = *reinterpret_cast<const data::DefinitionArea*>(&image.blocks[0][0]);
    for (const auto& line : d.ending_lines)
        if (data::name_present(line.view())) ending.push_back(utf8(line.view()));
    if (ending.empty()) {
        proof.problem = "the ending screen has no text to recognise it by";
        return proof;
    }
    if (!platform::os::can_run(program)) {
        proof.problem = "cannot run " + program;
        return proof;
    }
    const std::string made = platform::os::make_temporary_folder("glimmore-walk-");
    if (made.empty()) {
        proof.problem = "no temporary folder";
        return proof;
    }
    const fs::path dir = platform::os::path_of(made);
    std::ofstream(dir / "glimmore.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(&image), sizeof image);
    std::ofstream(dir / "walk.keys", std::ios::binary) << keys;
    for (const unsigned seed : seeds) {
        // The program run directly (no shell), its output out of the way.
        const int status = platform::os::run_program(
            {program, "--headless", "--keys", utf8_of(dir / "walk.keys"), "--transcript",
             utf8_of(dir / "transcript.txt"), "--dir", made, "--seed", std::to_string(seed)},
            utf8_of(dir / "run.log"));
        const std::string transcript = read_all(dir / "transcript.txt");
        size_t at = 0;
        bool all = status == 0;
        for (const std::string& line : ending) {
            at = transcript.find(line, at);
            if (at == std::string::npos) {
                all = false;
                break;
            }
        }
        if (all) {
            proof.reached = true;
            proof.seed = seed;
            break;
        }
        proof.problem = status != 0 ? "the program ended with status " + std::to_string(status)
                                    : "the ending screen was not shown";
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return proof;
}

} // namespace tool
