#include "game/ui/RegisterUi.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/ui/MenuButtons.h"
#include "game/ui/PauseMenuController.h"

namespace game {

void RegisterUi() {
    auto& r = engine::TypeRegistry::Get();
    r.Component<PlayGameButton>("PlayGameButton");
    r.Component<ContinueUIButton>("ContinueUIButton");
    r.Component<SelectLevelUIButton>("SelectLevelUIButton");
}

}  // namespace game
