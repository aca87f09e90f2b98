/*
 * Puts the level's component classes into the engine's type registry. One function fetches the
 * registry and makes a run of calls, each giving a class, the name it is registered under and, for
 * some, the class it builds on. A component added to the level needs its header included above and
 * a call of its own here. The names are plain strings that the compiler doesn't compare with the
 * classes, so a misspelt one still builds.
 */
#include "game/levels/level2/RegisterLevel2.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/levels/level2/Level2BalloonsPuzzle.h"
#include "game/levels/level2/Level2BaloonsInBackground.h"
#include "game/levels/level2/Level2CameraDirector.h"
#include "game/levels/level2/Level2CandlesPuzzle.h"
#include "game/levels/level2/Level2Cat.h"
#include "game/levels/level2/Level2Crow.h"
#include "game/levels/level2/Level2CrowSFX.h"
#include "game/levels/level2/Level2GraveSFX.h"
#include "game/levels/level2/Level2GravesPuzzle.h"
#include "game/levels/level2/Level2HandSFX.h"
#include "game/levels/level2/Level2Intro.h"
#include "game/levels/level2/Level2InventoryActionsGrave.h"
#include "game/levels/level2/Level2LogicBalloon.h"
#include "game/levels/level2/Level2LogicCandle.h"
#include "game/levels/level2/Level2LogicGrave.h"
#include "game/levels/level2/Level2LogicMusic.h"
#include "game/levels/level2/Level2LogicStatue.h"
#include "game/levels/level2/Level2LogicUmbrella.h"
#include "game/levels/level2/Level2MonsterDisappear.h"
#include "game/levels/level2/Level2MonsterSFX.h"
#include "game/levels/level2/Level2SFXFunctions.h"
#include "game/levels/level2/Level2StatuePuzzle.h"
#include "game/levels/level2/Level2StoneMonster.h"
#include "game/levels/level2/Level2ZeriInteractions.h"
#include "game/levels/level2/LogicLevel2IntroSketch.h"

namespace game {

void RegisterLevel2() {
    // Held by reference, so the calls below fill the registry itself and not a local copy.
    auto& r = engine::TypeRegistry::Get();
    r.Component<Level2Intro, ExtendedBehavior>("Level2Intro");
    // The second argument is the direct base, here IntroSketch, whose StartIntro the class
    // overrides. If a class changes its base, this argument has to follow.
    r.Component<LogicLevel2IntroSketch, IntroSketch>("LogicLevel2IntroSketch");
    // Only the component base is named; the class also implements IMouseClickActions, which isn't
    // part of the call.
    r.Component<Level2ZeriInteractions, ExtendedBehavior>("Level2ZeriInteractions");
    r.Component<Level2CameraDirector, ExtendedBehavior>("Level2CameraDirector");
    r.Component<Level2Cat, WorldSwitchTrigger>("Level2Cat");
    r.Component<Level2Crow, WorldSwitchTrigger>("Level2Crow");
    r.Component<Level2MonsterDisappear, ExtendedBehavior>("Level2MonsterDisappear");
    r.Component<Level2LogicMusic, LogicMusic>("Level2LogicMusic");
    r.Component<Level2SFXFunctions>("Level2SFXFunctions");
    r.Component<Level2CrowSFX>("Level2CrowSFX");
    r.Component<Level2MonsterSFX>("Level2MonsterSFX");
    r.Component<Level2HandSFX>("Level2HandSFX");
    r.Component<Level2GraveSFX>("Level2GraveSFX");
    r.Component<Level2BaloonsInBackground>("Level2BaloonsInBackground");
    r.Component<Level2LogicUmbrella>("Level2LogicUmbrella");
    r.Component<Level2LogicCandle>("Level2LogicCandle");
    r.Component<Level2CandlesPuzzle, ExtendedBehavior>("Level2CandlesPuzzle");
    r.Component<Level2LogicStatue, ExtendedBehavior>("Level2LogicStatue");
    r.Component<Level2StatuePuzzle, ExtendedBehavior>("Level2StatuePuzzle");
    r.Component<Level2GravesPuzzle, ExtendedBehavior>("Level2GravesPuzzle");
    r.Component<Level2LogicGrave, ExtendedBehavior>("Level2LogicGrave");
    r.Component<Level2InventoryActionsGrave, CarriedItemActions>("Level2InventoryActionsGrave");
    r.Component<Level2LogicBalloon>("Level2LogicBalloon");
    r.Component<Level2BalloonsPuzzle, ExtendedBehavior>("Level2BalloonsPuzzle");
    // Derives straight from engine::Component, as Level2MonsterSFX does, so there is no game base
    // to name.
    r.Component<Level2StoneMonster>("Level2StoneMonster");
}

}  // namespace game
