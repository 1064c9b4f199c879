/*
 * Fills a dialog's requirement list with pooled rows and wires its close button. InjectFrom
 * supplies the pool through Construct, which has to happen before Setup can show anything. Setup
 * hands the old rows back and starts FillRows, which waits for the pool row by row and uses the
 * generation counter to notice that a later fill has replaced it.
 */
#include "liveops/featureunlock/FeatureUnlockWidget.h"

#include "assets/pools/IUiPool.h"
#include "config/records/FeatureUnlockConfig.h"
#include "engine/scene/Transform.h"
#include "foundation/utils/TransformExtensions.h"
#include "liveops/featureunlock/FeatureUnlockRequirementCell.h"
#include "ui/core/Button.h"
#include "ui/core/Dialog.h"

namespace game {

void FeatureUnlockWidget::Describe(engine::Schema<FeatureUnlockWidget>& s) {
    s.Field("closeButton", &FeatureUnlockWidget::closeButton);
    s.Field("requirementsParent", &FeatureUnlockWidget::requirementsParent);
}

void FeatureUnlockWidget::InjectFrom(engine::IInstantiator& instantiator) {
    BaseFeatureUnlockWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &FeatureUnlockWidget::Construct);
}

void FeatureUnlockWidget::Construct(IUiPool& uiPool) {
    uiPool_ = &uiPool;
}

void FeatureUnlockWidget::OnEnable() {
    BaseFeatureUnlockWidget::OnEnable();
    if (Button* button = closeButton.Get()) {
        closeClicked_ = engine::ScopedSubscription(button->OnClick, [this] {
            // The owner is looked up at the click, not when the widget is enabled.
            if (Dialog* owner = OwnerDialog()) {
                owner->Close();
            }
        });
    }
}

void FeatureUnlockWidget::OnDisable() {
    closeClicked_.Reset();
    BaseFeatureUnlockWidget::OnDisable();
}

void FeatureUnlockWidget::Setup(std::shared_ptr<const FeatureUnlockConfig> config) {
    if (uiPool_ != nullptr) {
        // The rows go back to the pool before the list is cleared, since cells_ is the widget's
        // record of which rows it has borrowed.
        uiPool_->Put(cells_);
    }
    cells_.clear();
    if (config != nullptr && uiPool_ != nullptr) {
        FillRows(std::move(config), ++generation_).Forget();
    }
}

// One row at a time so the rows keep the list's order; a newer set-up ends an older fill.
engine::Task<void> FeatureUnlockWidget::FillRows(std::shared_ptr<const FeatureUnlockConfig> config,
                                                 int generation) {
    // Taken before the first wait, because the widget may be gone when the coroutine resumes. The
    // check after the wait therefore comes before generation_ or another member is read.
    const engine::LifetimeWatch alive = Watch();
    for (const FeatureUnlockRequirement& requirement : config->unlockRequirements) {
        FeatureUnlockRequirementCell* cell = co_await uiPool_->TakeFeatureUnlockRequirementCell();
        if (alive.Expired()) {
            co_return;
        }
        // If fill 1 is waiting when Setup starts fill 2, fill 1 resumes with 1 against 2 and
        // stops. Its new row is not in cells_ yet, so it has to be returned here.
        if (generation != generation_) {
            if (cell != nullptr) {
                uiPool_->Put(cell);
            }
            co_return;
        }
        // Without a row the fill ends early, and the rows already added stay.
        if (cell == nullptr) {
            co_return;
        }
        if (engine::Transform* parent = requirementsParent.Get()) {
            cell->transform()->SetParent(parent, false);
        }
        Extensions::ResetLocal(*cell->transform());
        cell->Setup(requirement);
        cells_.push_back(cell);
    }
}

}  // namespace game
