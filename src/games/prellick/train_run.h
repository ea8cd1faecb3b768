#pragma once

#include <vector>

#include "engine/routine.h"
#include "engine/widgets/image.h"

namespace brockwen::prellick {

// The toy train's run, 0.4 seconds and a chuff a frame. While the train passes in front of things, its frames
// go to an image of their own over the view, which shows only then; the others replace the view's picture.
Routine RunTrain(Image& view, Image& train, const std::vector<SpriteName>& frames, int firstInFront,
                 int lastInFront);

}  // namespace brockwen::prellick
