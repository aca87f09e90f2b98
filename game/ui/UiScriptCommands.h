#pragma once
// Play-script commands for the menus, played through the normal input path:
//   hover NAME               the pointer moves over the centre of NAME (an interface element or a collider)
//   click-option NAME K      clicks row K (from 0) of the open list of the drop-down NAME
//   expect-screen WxH MODE   the screen's resolution and window mode as the game set them
//                            (headless runs record them: "1920x1080 FullScreenWindow")

namespace engine {
class PlayScriptRunner;
}

namespace game {

void AddUiScriptCommands(engine::PlayScriptRunner& runner);

}  // namespace game
