#include "game/levels/level1/PaperPuzzle.h"

#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/reflect/Reflector.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level1/ILevel1CameraDirector.h"
#include "game/levels/level1/LogicCrow.h"

namespace game {

namespace {
constexpr const char* kCrowComesIn = "Time for crow to come in!!!";
}

void PaperPuzzle::addToNumberOfPapersInPlace() {
    if (++numberOfPapersInPlace != 3) return;
    paperPuzzleSolved = true;
    PlayDrawingPuzzleSolvedAudio();
    fadeOutAllCrowDrawingPieces();
    showCompleteCrowDrawing();
}

void PaperPuzzle::fadeOutAllCrowDrawingPieces() {
    for (auto& piece : crowDrawingPieces) {
        engine::Ref<engine::GameObject> ref = piece;
        if (auto fade = Staging::FadeSpriteAlpha(piece.Get(), 0, 2))
            fade.OnComplete([ref] {
                if (auto* p = ref.Get()) p->world().Destroy(p);
            });
    }
}

void PaperPuzzle::showCompleteCrowDrawing() {
    Staging::SetTrigger(crowDrawingComplete.Get(), "fadein");
    WaitAndThenDo(Staging::FirstClipLength(crowDrawingComplete.Get()), [this] {
        if (auto* director = ILevel1CameraDirector::Find()) director->CrowIntroZoomIn();
        engine::Log::Info(kCrowComesIn);
        WaitAndThenDo(7, [this] {
            engine::Log::Info(kCrowComesIn);
            enableCrow();
        });
    });
}

void PaperPuzzle::enableCrow() {
    engine::GameObject* bird = crow.Get();
    Staging::SetTrigger(bird, "crow fly in");
    if (auto* logic = bird ? bird->GetComponent<LogicCrow>() : nullptr) Staging::Play(logic->eventEmitter);
    WaitAndThenDo(Staging::FirstClipLength(bird), [this] {
        WaitAndThenDo(3, [this] {
            if (auto* director = ILevel1CameraDirector::Find()) director->ZoomOutFromCrow();
            if (auto* bird = crow.Get())
                if (auto* c = bird->GetComponent<engine::PolygonCollider2D>()) c->enabled(true);
        });
    });
}

void PaperPuzzle::lockCameraToWindow() {
    Staging::FrameWithMainCamera(cameraLockOnCrowFrame.Get(), 2, [] { engine::Log::Info(kCrowComesIn); });
}

void PaperPuzzle::PlayDrawingPuzzleSolvedAudio() { Staging::Play(eventEmitterDrawingSolved); }

void PaperPuzzle::Reflect(engine::Reflector<PaperPuzzle>& r) {
    using C = PaperPuzzle;
    r.Field("numberOfPapersInPlace", &C::numberOfPapersInPlace)
        .Field("paperPuzzleSolved", &C::paperPuzzleSolved)
        .Field("crowDrawingComplete", &C::crowDrawingComplete)
        .Field("crowDrawingPieces", &C::crowDrawingPieces)
        .Field("cameraLockOnCrowFrame", &C::cameraLockOnCrowFrame)
        .Field("crow", &C::crow)
        .Field("eventEmitterDrawingSolved", &C::eventEmitterDrawingSolved)
        .Method("lockCameraToWindow", &C::lockCameraToWindow)
        .Method("PlayDrawingPuzzleSolvedAudio", &C::PlayDrawingPuzzleSolvedAudio);
}

}  // namespace game
