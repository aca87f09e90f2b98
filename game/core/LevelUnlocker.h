#pragma once
// A development shortcut of the level selection: the key L switches the book's lock off and on
// (the book refuses to load a page while its lock is shown). Authored: levelLock.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflector.h"

namespace game {

class LevelUnlocker : public engine::Component {
public:
    void OnFrame() override;

    engine::Ref<engine::GameObject> levelLock;

    static void Reflect(engine::Reflector<LevelUnlocker>& r);
};

}  // namespace game
