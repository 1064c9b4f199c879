/*
 * Two tooltips that override the label and info text of a shared base. InjectFrom lets the base
 * inject itself first and then requests Construct, which stores what the texts are computed from.
 */
#pragma once

#include <string>

#include "ui/widgets/DisplayTooltip.h"

namespace game {

// Forward declarations are enough, as just pointers and references to these appear here.
class IConfigsService;
class IPlayerCalculatorFacade;

// Explains the attack power: "+{0}%" of weapon damage.
class AtkTooltip final : public DisplayTooltip {
public:
    // The class adds no fields of its own to the schema.
    static void Describe(engine::Schema<AtkTooltip>& s) { s.Base<Button>(); }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService, IPlayerCalculatorFacade& calculator);

    std::string GetLabelString() override;
    std::string GetInfoString() override;

private:
    // Borrowed, not owned, and null until Construct runs.
    IConfigsService* configsService_ = nullptr;
    IPlayerCalculatorFacade* calculator_ = nullptr;
};

// Explains the total health.
class HpTooltip final : public DisplayTooltip {
public:
    static void Describe(engine::Schema<HpTooltip>& s) { s.Base<Button>(); }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IPlayerCalculatorFacade& calculator);

    std::string GetLabelString() override;
    std::string GetInfoString() override;

private:
    IPlayerCalculatorFacade* calculator_ = nullptr;
};

}  // namespace game
