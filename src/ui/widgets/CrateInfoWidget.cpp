/*
 * Lists a crate's drop chances as pooled rows inside the info panel. Show returns the old rows,
 * starts one asynchronous take per drop and begins the base class's placing, so the panel may open
 * before its rows have arrived.
 */
#include "ui/widgets/CrateInfoWidget.h"

#include "assets/pools/IUiPool.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/RectTransform.h"

namespace game {

void CrateInfoWidget::Describe(engine::Schema<CrateInfoWidget>& s) {
    s.Base<InfoWidget>();
    s.Field("content", &CrateInfoWidget::content);
}

void CrateInfoWidget::InjectFrom(engine::IInstantiator& instantiator) {
    InfoWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CrateInfoWidget::Construct);
}

void CrateInfoWidget::Construct(IUiPool& uiPool) {
    uiPool_ = &uiPool;
}

void CrateInfoWidget::Show(engine::Transform& pivot, const std::vector<DropChance>& dropChances) {
    if (uiPool_ != nullptr) {
        uiPool_->Put(dropChanceWidgets_);
    }
    dropChanceWidgets_.clear();
    for (const DropChance& dropChance : dropChances) {
        AddToLayout(dropChance).Forget();
    }
    AnimateShow(pivot);
}

// The drop is taken by value because the coroutine can outlive the caller's vector, which Show
// only has by reference.
engine::Task<void> CrateInfoWidget::AddToLayout(DropChance dropChance) {
    if (uiPool_ == nullptr) {
        co_return;
    }
    // The watch is made before the wait and tested right after it: this widget may be destroyed
    // meanwhile, and then no member may be touched.
    auto alive = Watch();
    CrateDropChanceWidget* row = co_await uiPool_->TakeCrateDropChanceWidget();
    if (alive.Expired()) {
        co_return;
    }
    if (row == nullptr) {
        engine::log::Error("[CrateInfoWidget] a drop-chance row could not be taken; it is missing");
        co_return;
    }
    row->Setup(dropChance);
    if (engine::RectTransform* parent = content.Get()) {
        row->transform()->SetParent(parent, false);
    }
    row->transform()->ResetLocal();
    // Recorded so that the next Show can give the row back to the pool.
    dropChanceWidgets_.push_back(row);
}

}  // namespace game
