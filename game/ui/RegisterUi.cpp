/*
 * Enters the interface types in the registry that TypeRegistry::Get returns, each under a text key
 * equal to its C++ class name. Behaviours go in as components, data objects as assets, and there
 * is one enum and one plain record beside them. The keys are written by hand, so renaming a class
 * leaves its key unchanged until the string is edited too.
 */
#include "game/ui/RegisterUi.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/LevelUnlocker.h"
#include "game/ui/BackerUIButton.h"
#include "game/ui/BackToMainMenu.h"
#include "game/ui/BuildVersion.h"
#include "game/ui/CalmModeSwitch.h"
#include "game/ui/CanvasTransition.h"
#include "game/ui/ContinueUIButton.h"
#include "game/ui/CreditUIButton.h"
#include "game/ui/ExitGame.h"
#include "game/ui/HoverUIButtonAnimate.h"
#include "game/ui/HoverUIButtonEffect.h"
#include "game/ui/LevelBookPages.h"
#include "game/ui/LevelSelectArrow.h"
#include "game/ui/LevelSelectionManagement.h"
#include "game/ui/PauseMenuController.h"
#include "game/ui/PauseMenuManager.h"
#include "game/ui/PlayButtonActions.h"
#include "game/ui/PlayGameButton.h"
#include "game/ui/ResolutionUIDropDown.h"
#include "game/ui/SelectLevelUIButton.h"
#include "game/ui/SettingsManager.h"
#include "game/ui/UISlideTransition.h"
#include "game/ui/UITransitionEffect.h"
#include "game/ui/WindowModeUIDropDown.h"
#include "game/ui/ZeriSketch.h"
#include "game/core/LoadingProgressBarManager.h"
#include "game/ui/CreditsRoll.h"
#include "game/ui/CreditsRollList.h"
#include "game/ui/FpsDisplay.h"
#include "game/ui/LevelPickerButtons.h"
#include "game/ui/PrivacyPolicy.h"
#include "game/ui/ResetScene.h"
#include "game/ui/SceneSwitcher.h"
#include "game/ui/SceneTimeSkipper.h"
#include "game/ui/ScrollCredit.h"
#include "game/ui/SelectScene.h"
#include "game/ui/TermsAndConditions.h"
#include "game/world/ExtendedBehavior.h"

namespace game {

void RegisterUi() {
    auto& r = engine::TypeRegistry::Get();
    r.Component<PlayGameButton>("PlayGameButton");
    r.Component<ContinueUIButton>("ContinueUIButton");
    r.Component<SelectLevelUIButton>("SelectLevelUIButton");
    r.Component<CreditUIButton>("CreditUIButton");
    r.Component<BackerUIButton>("BackerUIButton");
    r.Component<BackToMainMenu>("BackToMainMenu");
    r.Component<ExitGame>("ExitGame");
    r.Component<BuildVersion>("BuildVersion");
    r.Component<CalmModeSwitch>("CalmModeSwitch");

    // The values are spelled out here and not read from the enum: Left is 0 and Right is 1. A
    // change to the numbering in NavigationMode has to be repeated in this list.
    r.Enum<NavigationMode>("NavigationMode", {{"Left", 0}, {"Right", 1}});
    r.Component<ZeriSketch>("ZeriSketch");
    r.Component<LevelBookPages>("LevelBookPages");
    r.Component<LevelSelectArrow>("LevelSelectArrow");
    // Comes from game/core, but is registered here beside the level selection components.
    r.Component<LevelUnlocker>("LevelUnlocker");
    r.Component<LevelSelectionManagement>("LevelSelectionManagement");

    // An asset, because UITransitionEffect derives from DataAsset and sits on no object.
    // UISlideTransition reaches it through its effect reference.
    r.Asset<UITransitionEffect>("UITransitionEffect");
    r.Component<CanvasTransition>("CanvasTransition");
    r.Component<UISlideTransition>("UISlideTransition");
    r.Component<HoverUIButtonEffect>("HoverUIButtonEffect");
    r.Component<HoverUIButtonAnimate>("HoverUIButtonAnimate");
    r.Component<PlayButtonActions>("PlayButtonActions");

    r.Component<PauseMenuManager>("PauseMenuManager");
    r.Component<PauseMenuController>("PauseMenuController");
    r.Component<SettingsManager>("SettingsManager");
    r.Component<ResolutionUIDropDown>("ResolutionUIDropDown");
    r.Component<WindowModeUIDropDown>("WindowModeUIDropDown");

    // Credits, links and the development aids.
    r.Record<CreditsSection>("CreditsSection");
    r.Asset<CreditsRoll>("CreditsRoll");
    r.Component<CreditsRollList>("CreditsRollList");
    // The second type argument names the base class ExtendedBehavior, from which ScrollCredit
    // takes the exclusive wait that restarts the scroll after a drag. No other registration here
    // names a base.
    r.Component<ScrollCredit, ExtendedBehavior>("ScrollCredit");
    r.Component<PrivacyPolicy>("PrivacyPolicy");
    r.Component<TermsAndConditions>("TermsAndConditions");
    r.Component<FpsDisplay>("FpsDisplay");
    r.Component<SceneSwitcher>("SceneSwitcher");
    r.Component<SceneTimeSkipper>("SceneTimeSkipper");
    r.Component<ResetScene>("ResetScene");
    // SelectScene holds a reference to this component and hands it the load in progress, so the
    // level picker's progress bar depends on both types.
    r.Component<LoadingProgressBarManager>("LoadingProgressBarManager");
    r.Component<SelectScene>("SelectScene");
    r.Component<LevelPickerButtons>("LevelPickerButtons");
}

}  // namespace game
