/*
 * Keeps the consent flag in the stored settings and holds the two page links given at
 * construction. The flag is not cached, so each query reads the settings, which must outlive this
 * object.
 */
#include "platform/sdk/GdprManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/StoredSettings.h"

namespace game {

GdprManager::GdprManager(engine::IStoredSettings& settings, std::string termsOfUseLink,
                         std::string privacyPolicyLink)
    : settings_(settings),
      termsOfUseLink_(std::move(termsOfUseLink)),
      privacyPolicyLink_(std::move(privacyPolicyLink)) {}

bool GdprManager::gdprConsent() const {
    // A missing key reads as 0, so consent counts as not given until 1 is stored.
    return settings_.GetInt(kConsentKey, 0) == 1;
}

void GdprManager::SetGdprConsent(bool consent) {
    const engine::StorageResult stored = settings_.SetInt(kConsentKey, consent ? 1 : 0);
    const engine::StorageResult flushed = settings_.Flush();
    if (!stored.Ok() || !flushed.Ok()) {
        // The caller gets no result, so a failure shows up just in the log; if both steps failed,
        // the store error is the one reported.
        engine::log::Error("[Vantrel] the consent could not be stored: " +
                           (stored.Ok() ? flushed.Error() : stored.Error()));
    }
}

}  // namespace game
