/*
 * Declares the merchant dialog, which owns its pages and borrows the cells they show. OpenPage is
 * the one place where the current page changes; the tab handlers and BeforeOpen go through it.
 * Since a page fills asynchronously, Items can lag behind CurrentPage until the opening has
 * finished.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "foundation/utils/TweenGroup.h"
#include "shop/merchant/MerchantPage.h"
#include "ui/core/Dialog.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Button;
class GameObjectPool;
class IConfigsService;
class IInventory;
class ILocalizationService;
class IMerchantInfo;
class ISaveDataService;
class IUiPool;
class MerchantPageButton;

// The merchant's screen: the buy page (the day's offers and the countdown) and the sell page
// (the resources the merchant buys), behind two tabs. Every opening starts on the buy page.
class MerchantDialog final : public Dialog {
public:
    engine::Ref<GameObjectPool> pool;  // the sell cells
    // Its transform is the parent each page puts its cells under; without it no page is opened.
    engine::Ref<engine::RectTransform> content;
    // Shown when the current page reports no available items.
    engine::Ref<engine::GameObject> noResourcesInfo;
    engine::Ref<engine::GameObject> notificationIcon;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition openClip;
    engine::Ref<engine::Text> timer;  // its parent is the countdown panel
    engine::Ref<Button> closeButtonSecondary;
    engine::Ref<MerchantPageButton> sellButton;
    engine::Ref<MerchantPageButton> buyButton;
    float itemOpenDuration = 0.25F;
    float itemOpenStartScale = 0.0F;
    float itemOpenStartDelay = 0.1F;
    // Extra delay for each further active cell. With the defaults, cells start at 0.1, 0.15 and
    // 0.2, and the third reaches full size at 0.45.
    float itemOpenInterval = 0.05F;
    engine::AnimationCurve itemOpenAnimationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    static void Describe(engine::Schema<MerchantDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IMerchantInfo& merchantInfo, ISaveDataService& saveDataService,
                   ILocalizationService& localizationService, IUiPool& uiPool,
                   IConfigsService& configsService, IInventory& inventory);

    // Resumes after the page has filled; an opening overtaken by a newer one ends without changing
    // the items.
    engine::Task<void> OpenPage(MerchantPageType type);
    void OpenSellPage();
    void OpenBuyPage();
    void PlayItemsOpenAnimation();
    // Redraws the current cells and the empty-page notice.
    void Refresh();
    void RefreshNotification();
    void Process(float deltaTime) override;

    // Set as soon as an opening begins, before its cells have arrived.
    std::optional<MerchantPageType> CurrentPage() const;
    const std::vector<IMerchantWidget*>& Items() const { return merchantItems_; }

protected:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void BeforeOpen() override;

private:
    void OpenOther(MerchantPageType type);
    static void SetShown(engine::GameObject* object, bool shown);

    // Owns both pages for the dialog's life, so switching tabs closes a page without destroying
    // it.
    std::map<MerchantPageType, std::unique_ptr<IMerchantPage>> pages_;
    // Points into pages_ and owns nothing; null until the first opening.
    IMerchantPage* currentPage_ = nullptr;
    // Borrowed pointers to the cells the last finished opening returned.
    std::vector<IMerchantWidget*> merchantItems_;
    // Number of the latest opening, compared after the wait to tell a replaced one.
    int opening_ = 0;
    engine::SubscriptionBag wakeSubscriptions_;
    // Held only while the dialog is enabled.
    engine::ScopedSubscription closeClick_;
    TweenGroup tweens_;
};

}  // namespace game
