#pragma once

#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"
#include "ui/hud/SupportConfig.h"

namespace engine {
class IDeviceActions;
}

namespace game {

class ISupportDetails;

// Opens the help desk's request form with the player's details filled in.
class SupportButton : public Button {
public:
    engine::AssetRef<SupportConfig> supportConfig;  // set in the scene

    static void Describe(engine::Schema<SupportButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISupportDetails& supportDetails, engine::IDeviceActions& deviceActions);

    void ClickPerformed() override;

private:
    ISupportDetails* supportDetails_ = nullptr;
    engine::IDeviceActions* deviceActions_ = nullptr;
};

}  // namespace game
