/*
 * Waits for the furniture count to reach kFurnitures, then runs the packing as a chain of
 * callbacks: camera zoom in, packing clip and pause, Packed(), zoom out, end of the direction. The
 * count and the solved flag are static, so other classes read or change them without a reference
 * to this object.
 */
#include "game/levels/level4/Level4MovingPuzzle.h"

#include "engine/log/Log.h"
#include "game/levels/kit/Staging.h"

namespace game {

// Statics keep their values between scene loads, so each start of the level clears them.
void Level4MovingPuzzle::OnStarted() {
    MovingPuzzleIsSolved = false;
    PlacedFurnitures = 0;
}

void Level4MovingPuzzle::CheckIfNewHomeIsSetteled() {
    // The count must match exactly: 3 placed does nothing, 4 packs.
    if (PlacedFurnitures == kFurnitures && !MovingPuzzleIsSolved) PackZeri();
}

void Level4MovingPuzzle::PackZeri() {
    // Two clicks on the cat within its 2 s wait both arrive here before Zeri has packed: she
    // packs once, with one chain of moves and triggers.
    if (packingStarted_ || MovingPuzzleIsSolved) {
        engine::Log::Info("Level4MovingPuzzle, Zeri is packing already");
        return;
    }
    packingStarted_ = true;
    auto* director = cameraDirector.Get();
    if (!director) return;
    engine::Ref<Level4MovingPuzzle> self(this);
    director->ZoomOnZeriBox([self] {
        auto* s = self.Get();
        if (!s) return;
        auto* zeri = s->ZeriAnimator.Get();
        if (zeri) zeri->SetTrigger("Pack");
        // The wait is the length of clip 0 plus 2 s: a 1.5 s clip gives 3.5 s, and with no
        // animator it is just 2 s.
        s->WaitAndThenDo((zeri ? zeri->ClipLength(0) : 0) + kAfterPacking, [s] { s->Packed(); });
    });
}

void Level4MovingPuzzle::Packed() {
    if (auto* rope = ZeriRope.Get()) rope->SetActive(false);
    // Set before the zoom out begins, as the box's click handlers test this flag.
    MovingPuzzleIsSolved = true;
    if (auto* box = ZeriBox.Get()) box->sprite(ZeriBoxClosedSprite);
    if (auto* stroke = ZeriBoxStrokeAnimator.Get()) stroke->SetTrigger("Pack");
    if (auto* director = cameraDirector.Get()) director->ZoomOutFromZeriBox([] { Staging::EndDirection(); });
}

void Level4MovingPuzzle::Reflect(engine::Reflector<Level4MovingPuzzle>& r) {
    using C = Level4MovingPuzzle;
    r.Field("cameraDirector", &C::cameraDirector)
        .Field("ZeriRope", &C::ZeriRope)
        .Field("ZeriAnimator", &C::ZeriAnimator)
        .Field("ZeriBox", &C::ZeriBox)
        .Field("ZeriBoxClosedSprite", &C::ZeriBoxClosedSprite)
        .Field("ZeriBoxStrokeAnimator", &C::ZeriBoxStrokeAnimator)
        .ReadOnly<bool>("packingStarted", &C::packingStarted)
        .ReadOnly<bool>("MovingPuzzleIsSolved", &C::solved)
        .ReadOnly<int>("PlacedFurnitures", &C::placed)
        .Method("CheckIfNewHomeIsSetteled", &C::CheckIfNewHomeIsSetteled)
        .Method("PackZeri", &C::PackZeri);
}

}  // namespace game
