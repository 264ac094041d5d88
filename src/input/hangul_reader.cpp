/*
 * Turns BIOS key presses into a stream of characters, composing Hangul on the way. read_hangul_key
 * waits with the cursor, compose_key updates the shared composition and hands back finished bytes,
 * and the queue keeps what one key press produced for later calls. composition outlasts a call, so
 * a syllable may already be open when the one before it is returned.
 */
#include "input/hangul_reader.h"

#include <cstring>

#include "input/hangul_automaton.h"
#include "input/input_cursor.h"
#include "input/johab_syllable.h"
#include "input/key_codes.h"
#include "input/key_map.h"
#include "input/keyboard.h"
#include "input/reset_state.h"

namespace input {

KeyQueue key_queue;

namespace {

uint8_t g_delivered[4];

bool queue_empty() {
    return key_queue.read == key_queue.write;
}

// Equal read and write mean empty, so 7 of the 8 slots can be filled; read_hangul_key adds at most
// 3 codes, and only to an empty queue.
void enqueue(int16_t code) {
    key_queue.codes[key_queue.write] = code;
    key_queue.write = static_cast<int16_t>((key_queue.write + 1) % KEY_QUEUE_SIZE);
}

int16_t dequeue() {
    if (queue_empty()) return -1;
    int16_t code = key_queue.codes[key_queue.read];
    key_queue.read = static_cast<int16_t>((key_queue.read + 1) % KEY_QUEUE_SIZE);
    return code;
}

void add_jamo(uint8_t jamo) {
    const JamoSyllable next = add_jamo_to(jamo, composition);
    // Recorded first, because store_syllable empties composition.
    record_step(composition, next);
    if (!is_empty(next)) {
        store_syllable(composition, g_delivered, 0);
        composition = next;
    }
}

} // namespace

const uint8_t* compose_key(int16_t& key) {
    uint8_t* d = g_delivered;
    // With zeros here store_syllable takes the text as ended and puts a terminator at d[2].
    d[0] = d[1] = d[2] = 0;
    // Tested before the printable range, since Shift+Space arrives as 0x20.
    if (is_toggle_key(key, shift_state(WHOLE_STATE))) {
        hangul_mode ^= 1;
        key = 0;
        if (is_empty(composition)) return nullptr;
        store_syllable(composition, d, 0);
        return d;
    }
    if (key >= 0x20 && key <= 0x7E) {
        int16_t c = hangul_mode ? map_key(key) : key;
        if (c < 0x80) {
            store_syllable(composition, d, 0);
            key = c;
        } else {
            add_jamo(static_cast<uint8_t>(c));
            key = 0;
        }
        return d;
    }
    if (!is_empty(composition)) {
        if (key == KEY_BACKSPACE) {
            undo_step(composition);
            if (is_empty(composition)) blank_cursor();
            key = 0;
        } else {
            store_syllable(composition, d, 0);
        }
    }
    return d;
}

int16_t read_hangul_key() {
    if (!queue_empty()) return dequeue();
    int16_t key = 0;
    const uint8_t* d = nullptr;
    static const uint8_t no_text[1] = {0};
    do {
        key = wait_key_with_cursor(0, 0, composition, no_text, 0);
        d = compose_key(key);
    } while (d == nullptr || (d[0] == 0 && key == 0));
    // An open syllable followed by Enter queues two bytes and 13; this call returns the first
    // byte, the next two calls the rest without waiting.
    if (d[0] != 0) {
        enqueue(d[0]);
        enqueue(d[1]);
    }
    if (key != 0) enqueue(key);
    blank_cursor();
    return dequeue();
}

namespace detail {
void reset_hangul_reader() {
    key_queue = KeyQueue{};
    std::memset(g_delivered, 0, sizeof g_delivered);
}
} // namespace detail

} // namespace input
