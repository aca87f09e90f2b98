#pragma once
// The crow-drawing puzzle of the cat world: counts the pieces placed on their placeholders and,
// on the third, fades the pieces out, fades the complete drawing in and brings the crow.
// Authored: crowDrawingComplete (trigger "fadein"), crowDrawingPieces, cameraLockOnCrowFrame,
// crow (trigger "crow fly in"), eventEmitterDrawingSolved.
// Editor-bound: lockCameraToWindow, PlayDrawingPuzzleSolvedAudio. Says what the player needs next
// until the crow has first been clicked.

#include "engine/audio/AudioEmitter.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/INextStep.h"

#include <vector>

namespace game {

class PaperPuzzle : public ExtendedBehavior, public INextStep {
public:
    /// For the stuck player's hint: the drawer while its piece lies shut in it, else a piece
    /// left to take, the place of the piece in hand, and once solved the crow until its first click.
    engine::GameObject* NextNeededObject() override;
    /// Called by a placeholder once its piece is in place; the third call solves the puzzle.
    void addToNumberOfPapersInPlace();
    /// The crow flies in and becomes clickable once its fly-in clip and 3 s more have passed.
    void enableCrow();
    /// Fades the complete drawing in, then zooms in for the crow and brings it 7 s later.
    void showCompleteCrowDrawing();
    /// Fades each piece out over 2 s and destroys it.
    void fadeOutAllCrowDrawingPieces();
    void lockCameraToWindow();
    void PlayDrawingPuzzleSolvedAudio();

    int numberOfPapersInPlace = 0;
    bool paperPuzzleSolved = false;
    engine::Ref<engine::GameObject> crowDrawingComplete;
    std::vector<engine::Ref<engine::GameObject>> crowDrawingPieces;
    engine::Ref<engine::GameObject> cameraLockOnCrowFrame;
    engine::Ref<engine::GameObject> crow;
    engine::Ref<engine::AudioEmitter> eventEmitterDrawingSolved;

    static void Reflect(engine::Reflector<PaperPuzzle>& r);
};

}  // namespace game
