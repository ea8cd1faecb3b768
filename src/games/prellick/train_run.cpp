/*
 * Plays a sequence of sprites as a coroutine, deciding frame by frame which of two images receives
 * the picture.
 */
#include "games/prellick/train_run.h"

#include "core/asset_manager.h"
#include "core/sound_manager.h"
#include "engine/component.h"

namespace brockwen::prellick {

Routine RunTrain(Image& view, Image& train, const std::vector<SpriteName>& frames, int firstInFront,
                 int lastInFront) {
  for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
    // Both bounds are inclusive: with 2 and 4, frames 2, 3 and 4 go to train.
    const bool inFront = i >= firstInFront && i <= lastInFront;
    (inFront ? train : view).picture = AssetManager::Instance().GetSprite(frames[i]);
    SetShown(&train, inFront);
    SoundManager::Play("slide");  // a chuff of the engine on every frame
    co_await GameSeconds(0.4);
  }
}

}  // namespace brockwen::prellick
