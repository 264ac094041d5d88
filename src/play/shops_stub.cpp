// Placeholder until shops and training centres are built: nothing opens.
#include "play/shops.h"

namespace play {

void open_shop_or_centre() {}

} // namespace play
