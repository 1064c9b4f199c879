#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "shop/merchant/MerchantPage.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;
class IMerchantInfo;
class ISaveDataService;
class IUiPool;
class IUIManager;

// The day's offers as pooled cells (store products as store cells), with the countdown to the
// next renewal; rebuilt at every opening and at a renewal while it has a content. Each opening
// starts by giving the earlier cells back, and a newer opening replaces one still taking cells.
class MerchantBuyPage final : public IMerchantPage {
public:
    MerchantBuyPage(IMerchantInfo& merchantInfo, engine::Text* timer,
                    ISaveDataService& saveDataService, ILocalizationService& localizationService,
                    IUiPool& uiPool);

    MerchantPageType Type() const override { return MerchantPageType::Buy; }
    engine::Task<std::vector<IMerchantWidget*>> Open(engine::Transform& content) override;
    void Close() override;
    bool HaveAnyAvailableItems() override { return true; }
    void Process(float& deltaTime) override;
    bool IsNotificationActive() override;
    void OnDestroy() override;

    void Refresh();
    const std::vector<IMerchantWidget*>& Cells() const { return widgets_; }

private:
    void CleanUp();
    void ShowCountdown(bool shown);

    IMerchantInfo& merchantInfo_;
    engine::Text* timer_;
    ISaveDataService& saveDataService_;
    ILocalizationService& localization_;
    IUiPool& uiPool_;
    engine::Transform* content_ = nullptr;
    std::vector<engine::Component*> cells_;
    std::vector<IMerchantWidget*> widgets_;
    int opening_ = 0;
    engine::ScopedSubscription dailyReset_;
    engine::Lifetime lifetime_;
};

}  // namespace game
