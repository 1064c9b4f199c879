#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"
#include "ui/widgets/InfoWidget.h"

namespace engine {
class Text;
}

namespace game {

class IConfigsService;
class IPlayerCoreFacade;
class IScavengersFacade;
class IZonesFacade;

// What the scavengers' item find is made of: completed expedition levels, the player's own
// item find and the tent's upgrades, each as "+{0}".
class ScavengersInfoWidget final : public InfoWidget {
public:
    engine::Ref<engine::Text> expeditionProgressText;
    engine::Ref<engine::Text> itemFindText;
    engine::Ref<engine::Text> tentLevelText;

    static void Describe(engine::Schema<ScavengersInfoWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IScavengersFacade& scavengers, IConfigsService& configsService,
                   IZonesFacade& zonesFacade, IPlayerCoreFacade& playerCore);

    void Show(engine::Transform& target);

private:
    IScavengersFacade* scavengers_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IZonesFacade* zonesFacade_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
};

// The tent's item-find button: a tap shows the breakdown beside it.
class ScavengersTooltip final : public Button {
public:
    engine::Ref<ScavengersInfoWidget> scavengersInfoWidget;

    static void Describe(engine::Schema<ScavengersTooltip>& s);

    void ClickPerformed() override;
};

}  // namespace game
