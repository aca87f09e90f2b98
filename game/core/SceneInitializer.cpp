/*
 * Sets a scene up in two steps: calm mode and the listed objects on creation, the pointer image on
 * start. Calm mode is applied ahead of the enableObjects test, so scenes that switch the list off
 * still get it.
 */
#include "game/core/SceneInitializer.h"

#include "engine/reflect/Reflector.h"
#include "engine/runtime/Screen.h"
#include "game/core/CalmMode.h"

namespace game {

void SceneInitializer::OnCreated() {
    CalmMode::Apply();
    if (!enableObjects) return;
    for (auto& o : sceneObjects)
        if (auto* go = o.Get()) go->SetActive(true);
}

void SceneInitializer::OnStarted() {
    // An empty path leaves the pointer as it was.
    if (!mouseCursor.empty()) engine::Cursor::SetCursor(mouseCursor, kHotSpot);
}

void SceneInitializer::Reflect(engine::Reflector<SceneInitializer>& r) {
    r.Field("sceneObjects", &SceneInitializer::sceneObjects)
        .Field("enableObjects", &SceneInitializer::enableObjects)
        .Field("mouseCursor", &SceneInitializer::mouseCursor);
}

}  // namespace game
