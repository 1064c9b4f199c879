#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/utils/TweenGroup.h"
#include "liveops/boosters/BoosterTooltip.h"
#include "ui/core/Dialog.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class BoosterWidget;
class GetPerkBoostersWidget;
class IConfigsService;
class IInventory;
class IPerkService;
class ISceneService;
class ITimeService;
class PlayerBonusDatabase;

// The perk ladder as a scrolling list of rows, one ladder level each. Only a window of
// `maxBoosters` rows exists (the children of `boosterPool`); as the player drags the content
// they are recycled to the levels that come into view. The game is paused while it is open.
class BonusUpgradeDialog : public Dialog {
public:
    static constexpr float SCROLL_OFFSET = 435.5F;
    static constexpr float TOP_TRESHOLD = 3580.0F;
    static constexpr float BOTTOM_TRESHOLD = -615.0F;
    static constexpr float kFirstTooltipDelay = 0.3F;

    engine::Ref<engine::RectTransform> scrollableDummy;
    engine::Ref<engine::RectTransform> boosterPool;
    engine::Ref<BoosterTooltip> boosterTooltip;
    engine::Ref<GetPerkBoostersWidget> getPerkBoostersWidget;
    int maxBoosters = 10;
    float rowHeight = 300.0F;
    engine::Ref<engine::RectTransform> unlockedImage;
    engine::Ref<engine::RectTransform> unlockImageTop;
    engine::Ref<engine::RectTransform> unlockLeftLineImage;
    engine::Ref<engine::RectTransform> unlockRightLineImage;

    BonusUpgradeDialog();
    static void Describe(engine::Schema<BonusUpgradeDialog>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructBoosterDialog(IConfigsService& configsService, IInventory& inventory,
                                ITimeService& timeService, ISceneService& sceneService,
                                IPerkService& perkService);

    BoosterTooltip* GetBoosterTooltip() const { return boosterTooltip.Get(); }
    GetPerkBoostersWidget* GetPerkBoostersWidgetRef() const { return getPerkBoostersWidget.Get(); }
    void SetReturnMinor(BoosterWidget* row) { returnToMinor_ = row; }
    int GetMinorBoostNoticeIndex() const { return minorBoostLevelNoticed_; }
    // The live rows in building order.
    const std::vector<BoosterWidget*>& Rows() const { return boosterWidgets_; }
    BoosterWidget* RowShowing(int index) const;

    void Process(float deltaTime) override;
    void OnDestruct() override;

protected:
    void OnInit() override;
    void BeforeOpen() override;
    void OpenOver() override;
    void BeforeClose() override;

private:
    const PlayerBonusDatabase* Database() const;
    int LevelCount() const;
    void UpdateBoosters(int startIndex);
    void SetupRow(BoosterWidget& row, int index);
    void Rearrange();
    void AnimateFillLines();
    void UpdateView();
    void OnRowPurchased();
    void ScrollToLastUnlockedMinor();
    void RefreshNotice();
    void OnDialogClosed(Dialog& closed);

    IConfigsService* configsService_ = nullptr;
    IInventory* inventory_ = nullptr;
    ITimeService* timeService_ = nullptr;
    IPerkService* perkService_ = nullptr;
    std::vector<BoosterWidget*> boosterWidgets_;
    std::vector<BoosterWidget*> allRows_;
    BoosterWidget* returnToMinor_ = nullptr;
    engine::Vector2 lastDummyPosition_;
    float currentSnapY_ = 0.0F;
    int unlockedMinorIndex_ = -1;
    int unlockedMajorIndex_ = -1;
    float unlockImageLerpValue_ = 1.0F;
    int minorBoostLevelNoticed_ = -100;
    // Seconds of real time until the first tooltip opens; negative while none waits.
    float delayedForceShow_ = -1.0F;
    TweenGroup scrollTweens_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
