#pragma once
// The last level's final check: the crow and the mother each report their resolution (each
// dissolved into watercolour); when both have, the game is resolved and the outro starts on
// Level8Outro::Instance. The three flags start false when the component is created.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"

namespace game {

class Level8FinalPuzzle : public engine::Component {
public:
    void OnCreated() override;

    static bool CrowResolved() { return crowResolved; }
    /// Stores the value and runs the final check.
    static void CrowResolved(bool value);
    static bool MomResolved() { return momResolved; }
    static void MomResolved(bool value);
    static bool GameResolved() { return gameResolved; }
    /// Stores the value; true starts the outro, once.
    static void GameResolved(bool value);

    /// Resolves the game when both the crow and the mother are resolved.
    static void CheckIfGameIsFinished();

    static inline bool crowResolved = false;
    static inline bool momResolved = false;
    static inline bool gameResolved = false;

    static void Reflect(engine::Reflector<Level8FinalPuzzle>& r);

private:
    bool crowRead() const { return crowResolved; }
    bool momRead() const { return momResolved; }
    bool gameRead() const { return gameResolved; }
};

}  // namespace game
