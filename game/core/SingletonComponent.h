#pragma once
// Base of a process-wide singleton component: when created, a second instance destroys its whole
// object at once (the first one wins); the first marks its object to survive scene loads.

#include "engine/object/Component.h"
#include "engine/object/World.h"

namespace game {

template <class T>
class SingletonComponent : public engine::Component {
public:
    static inline engine::Ref<T> Instance;

    void OnCreated() override {
        if (Instance) {
            gameObject().world().Destroy(&gameObject());
            return;
        }
        Instance = static_cast<T*>(this);
        gameObject().world().DontDestroyOnLoad(gameObject());
    }
};

}  // namespace game
