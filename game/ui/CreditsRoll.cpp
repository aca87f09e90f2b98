/*
 * Binds the keys title, names and sections to their fields; renaming one breaks existing credits
 * files.
 */
#include "game/ui/CreditsRoll.h"

namespace game {

void CreditsSection::Reflect(engine::Reflector<CreditsSection>& r) {
    r.Field("title", &CreditsSection::title).Field("names", &CreditsSection::names);
}

void CreditsRoll::Reflect(engine::Reflector<CreditsRoll>& r) { r.Field("sections", &CreditsRoll::sections); }

}  // namespace game
