// Shops and training centres, opened by the event of a use-trigger place.
#pragma once

namespace play {

// Opens the shop or the training centre of the hero's place, with its
// record in the place buffer.
void open_shop_or_centre();

} // namespace play
