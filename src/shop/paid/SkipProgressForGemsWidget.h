#pragma once

#include "engine/schema/Schema.h"
#include "shop/paid/SkipProgressBaseWidget.h"

namespace game {

class IAnalyticsService;
class PaidSkipProgressDialog;

// Pays gems to end the timer now; the price follows the time left, a gem per started minute
// at the default rate.
class SkipProgressForGemsWidget final : public SkipProgressBaseWidget {
public:
    engine::Ref<engine::Text> gemAmountText;  // set in the template

    static void Describe(engine::Schema<SkipProgressForGemsWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructGems(IAnalyticsService& analyticsService);

    void AttachTo(PaidSkipProgressDialog& dialog);
    void Setup(std::string startTime, int duration, const engine::Vector3& flyingResourcesTarget,
               std::string analyticsKey, std::string source, RewardAdData adData) override;
    void ClickPerformed() override;
    int GemCost() const;

protected:
    void Update() override;

private:
    void RefreshView();
    void HandleCanNotAfford(int cost);
    void RefreshTintVisibility();

    IAnalyticsService* analyticsService_ = nullptr;
    engine::Ref<PaidSkipProgressDialog> dialog_;
    engine::ScopedSubscription completed_;
};

}  // namespace game
