#pragma once
// The loading screen: fades to black, shows the magic meter while a scene loads, and when the
// meter has finished disappearing fades back and hides itself. Survives scene loads. While the
// black covers the screen the world beneath is not drawn and its pictures are let go
// (engine::WorldCover), so that a level's pictures and the next one's are not held at once.
// Authored: magicMeterStateController, sceneFadeManager.

#include "engine/object/Component.h"

namespace engine {
class ObjectTemplate;
class World;
}
#include "game/presentation/MagicMeterStateController.h"
#include "game/presentation/SceneFadeManager.h"

namespace game {

class LoadingUIManager : public engine::Component {
public:
    void OnCreated() override;
    void OnDisabled() override;
    void OnLoadingStart();
    void OnLoadingComplete();

    /// Makes a loading screen from its template: `instance` is its root, the result its manager
    /// (null when the template has none).
    static LoadingUIManager* Instantiate(engine::World& world, const engine::ObjectTemplate& tpl,
                                         engine::Ref<engine::GameObject>& instance);

    engine::Ref<MagicMeterStateController> magicMeterStateController;
    engine::Ref<SceneFadeManager> sceneFadeManager;

    static void Reflect(engine::Reflector<LoadingUIManager>& r);

private:
    void OnMeterDisappeared();

    bool meterShown_ = true;  ///< the fade-out has ended and the meter was told to appear
    bool loadDone_ = false;   ///< this load has completed
};

}  // namespace game
