#pragma once
// What a level's puzzle waits for next, for the hint that shows a stuck player where to go: the
// object to click now (the drawer, the piece, its place), or null when the puzzle waits for
// nothing of the player's. A level that implements it nowhere gets no hints.

namespace engine {
class GameObject;
}

namespace game {

struct INextStep {
    virtual ~INextStep() = default;
    /// The object the player needs next, or null.
    virtual engine::GameObject* NextNeededObject() = 0;
};

}  // namespace game
