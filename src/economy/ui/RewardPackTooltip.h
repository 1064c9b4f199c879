#pragma once

#include <string>

#include "ui/widgets/DisplayTooltip.h"

namespace game {

class IConfigsService;
class IIdleCoinsCalculator;
struct ItemPack;

// Names one reward pack and explains it when tapped, while enabled.
class RewardPackTooltip final : public DisplayTooltip {
public:
    bool isEnabled = true;

    static void Describe(engine::Schema<RewardPackTooltip>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService, IIdleCoinsCalculator& idleCoins);

    // Another kind of pack, or none, leaves the texts as they were.
    void Setup(const ItemPack* itemPack);
    void Enable(bool value) { isEnabled = value; }
    void ClickPerformed() override;

    std::string GetLabelString() override { return label_; }
    std::string GetInfoString() override { return info_; }

private:
    std::string DefaultInfo(const std::string& name, int amount) const;
    std::string InfoOf(const std::string& key, const std::string& name, int amount) const;

    IConfigsService* configsService_ = nullptr;
    IIdleCoinsCalculator* idleCoins_ = nullptr;
    std::string label_;
    std::string info_;
};

}  // namespace game
