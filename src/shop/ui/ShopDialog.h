#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/IShopDialog.h"
#include "shop/ui/ShopPageType.h"
#include "ui/core/Dialog.h"

namespace game {

class IShopManager;
class ITimeService;
class ShopNavigation;
class ShopPage;

// The shop: pages of groups behind tabs, opened on the first page or at a group. The game
// stands still while it is open; losing the connection closes it.
class ShopDialog final : public Dialog, public IShopDialog {
public:
    ShopDialog() { dialogType = DialogType::Fullscreen; }

    engine::Ref<ShopNavigation> shopNavigation;  // set in the layout

    static void Describe(engine::Schema<ShopDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IShopManager& shopManager, ITimeService& timeService);
    // Takes every page below it, inactive ones included, each with its groups.
    void OnInit() override;

    // Opens the shop (when closed) and shows the group's page scrolled to it. Nothing before
    // the server time is known: nothing bought then could be recorded.
    void OpenTo(ShopGroupType group) override;
    void OpenPage(ShopPageType type) { OpenPage(type, true); }
    // Opens every page of the type and closes the others.
    void OpenPage(ShopPageType type, bool withAnimation);
    // The first page of the type; none is logged.
    ShopPage* GetPageByType(ShopPageType type) const;
    void UpdateView();
    void RefreshTabs();
    bool IsNotificationActive() const;
    const std::vector<ShopPage*>& Pages() const { return pages_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void BeforeOpen() override;
    void CloseOver() override;

private:
    void OnConnectionChanged();

    IShopManager* shopManager_ = nullptr;
    ITimeService* timeService_ = nullptr;
    std::vector<ShopPage*> pages_;
    // The pause this dialog holds, and whether closing gives it back.
    bool holdsPause_ = false;
    bool resumeOnClose_ = false;
    engine::ScopedSubscription notificationViewed_;
    engine::ScopedSubscription connectionRefresh_;
};

}  // namespace game
