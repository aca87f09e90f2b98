/*
 * Counts drawing pieces as they reach their places and, at the third, plays the chain that ends
 * with a clickable crow. Each stage starts the next from a timed callback: the pieces fade, the
 * complete drawing appears, the camera zooms in, the crow flies in and the camera zooms out.
 * Separately, NextNeededObject works out from the current state which object the player should
 * click next.
 */
#include "game/levels/level1/PaperPuzzle.h"

#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/reflect/Reflector.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level1/Level1CameraDirector.h"
#include "game/inventory/CarriedItemProtocol.h"
#include "game/levels/level1/LogicCrow.h"
#include "game/levels/level1/LogicCrowDrawingPlaceHolder.h"
#include "game/levels/level1/LogicDrawer.h"
#include "game/world/SceneSelectionManager.h"

namespace game {

namespace {
constexpr const char* kCrowComesIn = "Time for crow to come in!!!";
}

void PaperPuzzle::addToNumberOfPapersInPlace() {
    // Counts 1 and 2 return here, 3 goes on, and 4 or more would return again, so the solved
    // sequence starts once. The 3 is fixed and does not follow the size of crowDrawingPieces.
    if (++numberOfPapersInPlace != 3) return;
    paperPuzzleSolved = true;
    PlayDrawingPuzzleSolvedAudio();
    fadeOutAllCrowDrawingPieces();
    showCompleteCrowDrawing();
}

void PaperPuzzle::fadeOutAllCrowDrawingPieces() {
    for (auto& piece : crowDrawingPieces) {
        // The callback keeps its own reference and checks it, since the piece may be gone before
        // the 2 s fade ends. A piece that gets no fade is not destroyed here.
        engine::Ref<engine::GameObject> ref = piece;
        if (auto fade = Staging::FadeSpriteAlpha(piece.Get(), 0, 2))
            fade.OnComplete([ref] {
                if (auto* p = ref.Get()) p->world().Destroy(p);
            });
    }
}

void PaperPuzzle::showCompleteCrowDrawing() {
    Staging::SetTrigger(crowDrawingComplete.Get(), "fadein");
    // The waits add up: with a 2 s clip the camera zooms in at 2 s and the crow starts flying in
    // at 9 s.
    WaitAndThenDo(Staging::FirstClipLength(crowDrawingComplete.Get()), [this] {
        if (auto* director = Level1CameraDirector::Instance.Get()) director->CrowIntroZoomIn();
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
    // The crow becomes clickable 3 s after its clip has played, so a 4 s clip gives 7 s. Until its
    // collider is on, NextNeededObject returns null for the solved puzzle.
    WaitAndThenDo(Staging::FirstClipLength(bird), [this] {
        WaitAndThenDo(3, [this] {
            if (auto* director = Level1CameraDirector::Instance.Get()) director->ZoomOutFromCrow();
            if (auto* bird = crow.Get())
                if (auto* c = bird->GetComponent<engine::PolygonCollider2D>()) c->enabled(true);
        });
    });
}

// Answers in three stages: the crow once the puzzle is solved, the matching placeholder while
// something is carried, and otherwise the first piece still to be fetched or the drawer that hides
// it. Null means there is nothing useful to click now.
engine::GameObject* PaperPuzzle::NextNeededObject() {
    if (paperPuzzleSolved) {
        engine::GameObject* bird = crow.Get();
        auto* logic = bird ? bird->GetComponent<LogicCrow>() : nullptr;
        auto* c = bird ? bird->GetComponent<engine::Collider2D>() : nullptr;
        // The crow counts only between its collider coming on and its first click taking effect;
        // LogicCrow clears firstTimeTransition during that first visit.
        return logic && logic->firstTimeTransition && c && c->enabled() ? bird : nullptr;
    }
    auto* inv = CarriedItemProtocol::Inventory();
    if (inv && inv->inventoryIsFull) {
        for (auto* place : gameObject().world().FindObjectsOfType<LogicCrowDrawingPlaceHolder>())
            if (inv->Holds(place->paper.Get())) return &place->gameObject();
        // The carried item belongs to no placeholder, so no piece is suggested while the hands are
        // full.
        return nullptr;
    }
    auto* ssm = SceneSelectionManager::instance.Get();
    engine::Camera* cam = engine::Camera::main();
    for (auto& ref : crowDrawingPieces) {
        engine::GameObject* piece = ref.Get();
        auto* c = piece && piece->activeInHierarchy() ? piece->GetComponent<engine::Collider2D>() : nullptr;
        if (!c) continue;
        // An enabled collider is only the starting point. With a selection manager and a camera, a
        // click is also tested at the collider's centre, and anything else found there makes the
        // piece unreachable. Without them the collider alone decides.
        bool reachable = c->enabled();
        if (reachable && ssm && cam) {
            const engine::Vec3 s = cam->WorldToScreenPoint(c->bounds().Center());
            engine::RaycastHit2D hit = ssm->ClickTargetAt({s.x, s.y});
            reachable = hit && hit.gameObject() == piece;
        }
        // A piece a click cannot reach in the drawer lies in it shut: the drawer comes first.
        engine::GameObject* home = piece->parent();
        // Tested before the piece itself, because a piece in the shut drawer may have an enabled
        // collider and still be covered.
        if (!reachable && home && home->GetComponent<LogicDrawer>()) return home;
        if (c->enabled()) return piece;  // a placed piece takes no more clicks
    }
    // Reached when no active piece has an enabled collider and none is hidden in a drawer, for
    // example while the last piece is still on its way to its place.
    return nullptr;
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
