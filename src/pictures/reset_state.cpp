/*
 * Value-initialises the working picture, so every pixel becomes colour 0.
 */
#include "pictures/reset_state.h"

#include "pictures/item_picture.h"

namespace pictures {

void reset_state() {
    working_picture = WorkingPicture{};
}

} // namespace pictures
