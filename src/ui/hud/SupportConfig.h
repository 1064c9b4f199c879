#pragma once

#include <string>

#include "engine/assets/NamedAsset.h"
#include "engine/schema/Schema.h"

namespace game {

// Where the player's support requests go; set per deployment in the shipped record.
struct SupportConfig : public engine::NamedAsset {
    std::string supportEmail;
    std::string communityLink;
    // The help desk's new-request form, with {0} to {4} for the account id, the device id,
    // the game version, the device model and the operating system.
    std::string helpDeskForm;

    static void Describe(engine::Schema<SupportConfig>& s) {
        s.Base<engine::NamedAsset>();
        s.Field("supportEmail", &SupportConfig::supportEmail);
        s.Field("communityLink", &SupportConfig::communityLink);
        s.Field("helpDeskForm", &SupportConfig::helpDeskForm);
    }
};

}  // namespace game
