#pragma once

#include <string>

namespace engine {
class IStoredSettings;
}

namespace game {

// The player's consent, kept in the stored int "GDPRConsent" (1: given), and the maker's two
// consent pages.
class GdprManager {
public:
    static constexpr const char* kConsentKey = "GDPRConsent";

    GdprManager(engine::IStoredSettings& settings, std::string termsOfUseLink,
                std::string privacyPolicyLink);

    bool gdprConsent() const;
    // Stored and flushed to disk at once.
    void SetGdprConsent(bool consent);

    const std::string& gdprTermOfUseLink() const { return termsOfUseLink_; }
    const std::string& gdprPrivacyPolicyLink() const { return privacyPolicyLink_; }

private:
    engine::IStoredSettings& settings_;
    std::string termsOfUseLink_;
    std::string privacyPolicyLink_;
};

}  // namespace game
