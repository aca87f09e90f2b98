#pragma once
// Controllers by content path, each file read and checked once per run and then shared by every
// animator that names it (a failure is remembered too, so it is logged once). Thread-safe.
// Paths are relative to the anim folder of the asset roots: "level1/Door" or
// "level1/Door.controller.json" both name assets/anim/level1/Door.controller.json.

#include "engine/anim/AnimController.h"

#include <string>
#include <string_view>

namespace engine {

/// The controller at `path` (see above), loading it on first use.
AnimLoadResult LoadAnimControllerCached(std::string_view path);
/// Forgets every cached controller (tests, content reload); animators keep the ones they hold.
void ClearAnimControllerCache();

}  // namespace engine
