/*
 * Writes the version string once into the authored label, or into the object's own Text if none
 * was authored; without either it does nothing.
 */
#include "game/ui/BuildVersion.h"

#include "engine/persist/System.h"
#include "engine/reflect/Reflector.h"

#include <string>

namespace game {

void BuildVersion::OnFirstEnabled() {
    if (!version) version = GetComponent<engine::ui::Text>();
    if (auto* text = version.Get()) text->text("version: " + std::string(engine::System::Version()));
}

void BuildVersion::Reflect(engine::Reflector<BuildVersion>& r) { r.Field("version", &BuildVersion::version); }

}  // namespace game
