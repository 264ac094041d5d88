#include "play/test_play.h"

#include <memory>
#include <new>

#include "console/text_window.h"
#include "data/data_file.h"
#include "data/data_image.h"
#include "data/globals.h"
#include "gfx/drawing_surface.h"
#include "play/movement.h"
#include "play/play_loop.h"
#include "play/save_games.h"
#include "widgets/colours.h"

namespace play {

namespace {

bool g_active = false;

// What a game in play changes of make mode's memory: play reloads the
// definitions from the image and fills in their defaults, loads places into
// the buffer, draws in its own windows and colours, and the ending leaves
// the aspect ratio changed.
struct HandedBack {
    data::DataImage image;
    data::DefinitionArea definitions;
    data::PlaceRecord place;
    console::TextWindow window;
    widgets::ColourPair slot;
    int aspect_x = 0, aspect_y = 0;
};

// Puts everything back on every way out, the program's end by a quit
// request included, so the recovery file and the leave question see the
// author's work and not the game's.
class GiveBack {
  public:
    explicit GiveBack(HandedBack& kept) : kept_(kept) { g_active = true; }
    ~GiveBack() {
        data::data_image = kept_.image;
        data::definitions = kept_.definitions;
        data::place_buffer = kept_.place;
        console::current_window() = kept_.window;
        widgets::set_saved_colours(kept_.slot);
        gfx::setaspectratio(kept_.aspect_x, kept_.aspect_y);
        g_active = false;
    }
    GiveBack(const GiveBack&) = delete;
    GiveBack& operator=(const GiveBack&) = delete;

  private:
    HandedBack& kept_;
};

} // namespace

bool run_test_play(int column, int row) {
    std::unique_ptr<HandedBack> kept(
        new (std::nothrow) HandedBack{data::data_image, data::definitions, data::place_buffer,
                                      console::current_window(), widgets::saved_colours()});
    if (!kept) return false;
    gfx::getaspectratio(&kept->aspect_x, &kept->aspect_y);
    const GiveBack give_back(*kept);
    // Play reads the definitions from the image: the edits go there, in
    // memory only.
    data::store_definitions();
    const StartCell at{column, row};
    start_game(NEW_GAME, &at);
    // As a step onto the cell arrives, its arrival event included.
    arrive();
    play_to_the_end();
    return true;
}

bool test_play_active() {
    return g_active;
}

} // namespace play
