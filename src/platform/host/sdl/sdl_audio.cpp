// The PC speaker through SDL's audio: the tone the program sets, played as
// a soft square wave by the audio callback.
#include <atomic>
#include <cmath>

#include "platform/host/sdl/sdl_parts.h"

namespace platform::sdl {

namespace {

struct Audio {
    SDL_AudioDeviceID device = 0;
    int rate = 44100;
    bool tried = false;          // the first tone tried to open the audio device
    double phase = 0, level = 0; // the callback's square wave
};

Audio g_audio;
std::atomic<unsigned> g_tone_hz{0};

// A soft square wave: low level, edges rounded by a one-pole filter so the
// speaker tones do not bite on modern headphones.
void audio_callback(void*, Uint8* stream, int len) {
    double& phase = g_audio.phase;
    double& smooth = g_audio.level;
    auto* out = reinterpret_cast<int16_t*>(stream);
    int n = len / 2;
    unsigned hz = g_tone_hz.load();
    for (int i = 0; i < n; ++i) {
        double target = 0;
        if (hz) {
            phase += static_cast<double>(hz) / g_audio.rate;
            if (phase >= 1) phase -= std::floor(phase);
            target = phase < 0.5 ? 1 : -1;
        }
        smooth += (target - smooth) * 0.2;
        out[i] = static_cast<int16_t>(smooth * 3000);
    }
}

void open_audio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = audio_callback;
    g_audio.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (g_audio.device) {
        g_audio.rate = have.freq;
        SDL_PauseAudioDevice(g_audio.device, 0);
    }
}

} // namespace

void set_tone(unsigned hz) {
    if (hz && !g_audio.tried) {
        g_audio.tried = true;
        open_audio();
    }
    g_tone_hz.store(hz);
}

void close_audio() {
    if (g_audio.device) SDL_CloseAudioDevice(g_audio.device);
    g_audio = Audio{};
    g_tone_hz.store(0);
}

} // namespace platform::sdl
