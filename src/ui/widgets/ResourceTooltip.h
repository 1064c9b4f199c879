#pragma once

#include <memory>
#include <string>

#include "config/records/CrateType.h"
#include "ui/widgets/DisplayTooltip.h"

namespace game {

class IConfigsService;
class ResourceBaseConfig;

enum class TooltipTypeId : int {
    Unknown = 0,
    Resource = 1,
    SpeedupTicket = 2,
    GreatCrate = 3,
    PowerfulCrate = 4,
    R_PowerfulCrate = 5,
};

// Explains a resource, the speed-up tickets or a crate of random equipment.
class ResourceTooltip final : public DisplayTooltip {
public:
    std::string label;  // set in the scene; the label while no resource is set

    static void Describe(engine::Schema<ResourceTooltip>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService);

    void Setup(std::shared_ptr<const ResourceBaseConfig> itemConfig, int amount);
    // Other crates than the three random-equipment ones keep the type set before.
    void Setup(CrateType type, int amount);
    TooltipTypeId TypeId() const { return tooltipTypeId_; }

    std::string GetLabelString() override;
    std::string GetInfoString() override;

private:
    std::string DefaultLabel();

    IConfigsService* configsService_ = nullptr;
    std::shared_ptr<const ResourceBaseConfig> itemConfig_;
    int amount_ = 0;
    TooltipTypeId tooltipTypeId_ = TooltipTypeId::Unknown;
};

}  // namespace game
