/*
 * Sends the fixed terms path to LegalLinks::Open, with the class name as the caller, and exposes
 * the call through reflection.
 */
#include "game/ui/TermsAndConditions.h"

#include "engine/reflect/Reflector.h"
#include "game/ui/LegalLinks.h"

namespace game {

void TermsAndConditions::OpenTermsAndConditions() { LegalLinks::Open("TermsAndConditions", kPath); }

void TermsAndConditions::Reflect(engine::Reflector<TermsAndConditions>& r) {
    r.Method("OpenTermsAndConditions", &TermsAndConditions::OpenTermsAndConditions);
}

}  // namespace game
