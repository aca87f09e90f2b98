/*
 * Makes the presentation types known to the engine under string names. One function fills the type
 * registry with an enum, components and an asset, then adds the meter's state behaviour to a
 * separate registry.
 */
#include "game/presentation/RegisterPresentation.h"

#include "engine/anim/StateBehaviour.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/world/ExtendedBehavior.h"
#include "game/presentation/BalloonParticle.h"
#include "game/presentation/DandelionParticle.h"
#include "game/presentation/GlowEffects.h"
#include "game/presentation/HotspotReveal.h"
#include "game/presentation/MagicMeterStateController.h"
#include "game/presentation/CinematicOverlays.h"
#include "game/presentation/MouseEffectManager.h"
#include "game/presentation/OrbParticles.h"
#include "game/presentation/ParallaxObject.h"
#include "game/presentation/PointerStates.h"
#include "game/presentation/SceneFadeManager.h"
#include "game/presentation/AnimatedSpriteMask.h"
#include "game/presentation/SpriteAnimationFrames.h"
#include "game/presentation/SpriteView.h"
#include "game/presentation/SpriteViewManager.h"
#include "game/presentation/WhereToGoHint.h"

namespace game {

void RegisterPresentation() {
    auto& r = engine::TypeRegistry::Get();
    // The numbers repeat the enum's own values, Appear = 0 and Disappear = 1, and have to change
    // together with them. The registered name, MagicMeterStates, differs from the C++ name,
    // States.
    r.Enum<MagicMeterStateController::States>("MagicMeterStates", {{"Appear", 0}, {"Disappear", 1}});
    r.Component<MagicMeterStateController>("MagicMeterStateController");
    r.Component<SceneFadeManager>("SceneFadeManager");
    r.Component<CinematicBlackBarManager>("CinematicBlackBarManager");
    r.Component<CinematicUIManager>("CinematicUIManager");
    r.Component<GameCinematicPromptManager>("GameCinematicPromptManager");
    r.Component<MouseEffectManager>("MouseEffectManager");
    r.Component<HotspotReveal>("HotspotReveal");
    r.Component<PointerStates>("PointerStates");
    r.Component<WhereToGoHint>("WhereToGoHint");
    r.Component<LogicCursorRipple>("LogicCursorRipple");
    r.Component<BalloonParticle>("BalloonParticle");
    r.Component<DandelionParticle>("DandelionParticle");
    // The second template argument is the C++ base class of OrbParticles; a type that derives
    // straight from engine::Component, such as ParallaxObject, is registered without one.
    r.Component<OrbParticles, ExtendedBehavior>("OrbParticles");
    r.Component<ParallaxObject>("ParallaxObject");
    r.Component<ColorBlender>("ColorBlender");
    r.Component<GlowColorRandomizer>("GlowColorRandomizer");
    r.Component<TestGlowBehaviour, ExtendedBehavior>("TestGlowBehaviour");
    // Goes through Asset and not Component because it derives from engine::DataAsset.
    r.Asset<SpriteAnimationFrames>("SpriteAnimationFrames");
    r.Component<AnimatedSpriteMask>("AnimatedSpriteMask");
    r.Component<SpriteView>("SpriteView");
    // Names SpriteView as the base, whose Reflect lists Show, Hide and the Force methods that
    // SpriteViewManager's own Reflect leaves out.
    r.Component<SpriteViewManager, SpriteView>("SpriteViewManager");
    // This type derives from engine::StateBehaviour, so it has its own registry;
    // MagicMeterStateController later gets the instance from its animator.
    engine::StateBehaviourRegistry::Global().Register<MagicMeterDisappearBehaviour>("MagicMeterDisappearBehaviour");
}

}  // namespace game
