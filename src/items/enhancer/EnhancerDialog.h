#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "items/enhancer/TrinketBasePage.h"
#include "ui/core/Dialog.h"

namespace game {

class AnimatedTabs;
class Button;
class IFeatureUnlocks;
class ISceneService;
class ITimeService;
class ITrinketsServices;
class TrinketsAnimations;

// The trinkets and charms screen: the trinket page on the left tab, the charm page on the
// right. It keeps the page, the trinket and (in the charm page) the charm slot between
// openings, and pauses the game while open.
class EnhancerDialog final : public Dialog {
public:
    enum class Page { Enhancement, Charms };

    engine::Ref<AnimatedTabs> animatedTabs;  // set in the layout
    engine::Ref<TrinketBasePage> charmPage;
    engine::Ref<TrinketBasePage> enhancementPage;
    engine::Ref<Button> guideButton;
    engine::Ref<TrinketsAnimations> animations;

    static void Describe(engine::Schema<EnhancerDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, ITimeService& timeService,
                   ITrinketsServices& trinkets, IFeatureUnlocks& featureUnlocks);

    void SelectTrinket(TrinketType type);
    void SelectCharm(TrinketType type, int charmIndex);
    void OnUpgrade(TrinketType type, const ITrinketUpgradeResult& result);
    void OpenEnhancementPage();
    void OpenCharmsPage();
    // Shows the stock again (after a grant) on the page shown last; counted by ViewUpdates.
    void UpdateView();
    void UpdateNotifications();
    void ShowGuideButton();
    void HideGuideButton();
    // Set by the guide widget when the layout has one.
    void SetGuideOpener(std::function<void()> open) { openGuide_ = std::move(open); }

    TrinketType SelectedTrinket() const { return selectedTrinket_; }
    Page CurrentPage() const { return page_; }
    int ViewUpdates() const { return viewUpdates_; }
    bool CharmsUnlocked() const;

protected:
    void Awake() override;
    void BeforeOpen() override;
    void CloseOver() override;

private:
    void ShowView();
    TrinketBasePage* PageOf(Page page) const;
    void SwitchTo(Page page);
    void Unsubscribe();

    Page page_ = Page::Enhancement;
    TrinketType selectedTrinket_ = TrinketType::Compass;
    int viewUpdates_ = 0;
    std::function<void()> openGuide_;
    ITimeService* timeService_ = nullptr;
    ITrinketsServices* trinkets_ = nullptr;
    IFeatureUnlocks* featureUnlocks_ = nullptr;
    engine::ScopedSubscription guideTap_;
    engine::ScopedSubscription sceneChange_;
    engine::ScopedSubscription trinketUpgraded_;
    engine::ScopedSubscription charmUpgraded_;
};

}  // namespace game
