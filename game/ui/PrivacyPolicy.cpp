/*
 * Sends the fixed page path to LegalLinks::Open and makes that call reachable by name through
 * reflection.
 */
#include "game/ui/PrivacyPolicy.h"

#include "engine/reflect/Reflector.h"
#include "game/ui/LegalLinks.h"

namespace game {

void PrivacyPolicy::OpenPrivacyPolicy() { LegalLinks::Open("PrivacyPolicy", kPath); }

void PrivacyPolicy::Reflect(engine::Reflector<PrivacyPolicy>& r) { r.Method("OpenPrivacyPolicy", &PrivacyPolicy::OpenPrivacyPolicy); }

}  // namespace game
