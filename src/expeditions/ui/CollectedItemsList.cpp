/*
 * Fills a scrolling list with pooled entry widgets in one coroutine and animates them in. A setup
 * clears the list, builds its items and calls Refill; Fill then waits, takes and places all the
 * widgets, lays out the content and finally pops the entries one after another. The two concrete
 * lists differ in their items, delay and bonus, and the resource list also raises events that let
 * another widget follow its progress. Clearing and closing both go through StopAnimation, which
 * ends the coroutine and restores dragging.
 */
#include "expeditions/ui/CollectedItemsList.h"

#include <memory>

#include "assets/pools/IUiPool.h"
#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "expeditions/run/IResourceHandleService.h"
#include "expeditions/ui/EventSound.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/utils/ScrollExtensions.h"
#include "persistence/records/ItemRecords.h"

namespace game {

void CollectedItemsList::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CollectedItemsList::Construct);
}

void CollectedItemsList::Construct(IConfigsService& configsService, IUiPool& uiPool,
                                   IResourceHandleService& resourceHandleService,
                                   ICoroutineRunner& runner) {
    configsService_ = &configsService;
    uiPool_ = &uiPool;
    resourceHandleService_ = &resourceHandleService;
    runner_ = &runner;
}

void CollectedItemsList::Clear() {
    // The coroutine is stopped first, since a fill still running would go on adding entries to the
    // list being emptied.
    StopAnimation();
    for (const engine::Ref<SingleCollectedItemWidget>& item : items_) {
        if (SingleCollectedItemWidget* widget = item.Get()) {
            uiPool_->Put(widget);
        }
    }
    items_.clear();
    if (engine::RectTransform* rect = content.Get()) {
        // An earlier fill may have scrolled the content away from its start.
        rect->SetAnchoredPosition({0.0F, 0.0F});
    }
}

void CollectedItemsList::Refill(std::vector<CollectedItem> items, bool multiplied, float delay,
                                std::function<void(SingleCollectedItemWidget&)> added) {
    PlayEventSound(GetSounds(), &Events::expeditionResultLootAppear);
    routine_ =
        runner_->StartCoroutine(Fill(std::move(items), multiplied, delay, std::move(added)), true);
}

engine::Routine CollectedItemsList::Fill(std::vector<CollectedItem> items, bool multiplied,
                                         float delay,
                                         std::function<void(SingleCollectedItemWidget&)> added) {
    // The list can be destroyed while the coroutine waits, so it is looked up again through this
    // reference after each widget request.
    const engine::Ref<CollectedItemsList> self(this);
    if (delay > 0.0F) {
        co_yield engine::WaitForSecondsRealtime(delay);
    }
    for (const CollectedItem& item : items) {
        engine::Task<SingleCollectedItemWidget*> taken = uiPool_->TakeSingleCollectedLootWidget();
        co_yield taken;
        SingleCollectedItemWidget* widget = taken.IsCompleted() ? taken.Result() : nullptr;
        // An item without a widget is skipped, so items_ can end up shorter than items.
        if (self.Get() == nullptr || widget == nullptr) {
            continue;
        }
        if (engine::RectTransform* parent = content.Get()) {
            widget->transform()->SetParent(parent, false);
        }
        const QualityGrade grade{item.quality};
        // Coins shown beside the resources carry no bonus, so they are not greened either.
        widget->Setup(item.config, item.amount, multiplied && IsGathered(item),
                      Configs().GetBackground(grade, item.config.get()));
        items_.emplace_back(widget);
        // The entry is already in items_ here, so a callback that reads Items() finds the new
        // widget included.
        if (added) {
            added(*widget);
        }
    }
    if (engine::GameObject* info = noLootInfo.Get()) {
        info->SetActive(items_.empty());
    }
    if (engine::RectTransform* rect = content.Get()) {
        // Four entries give a pivot of 0.5 and stay centred; five give 0, so the content extends
        // from its left edge.
        const bool centred = CentresCollectedItems(static_cast<int>(items_.size()));
        rect->SetPivot({centred ? 0.5F : 0.0F, rect->Pivot().y});
    }
    animating_ = true;
    // A drag during the popping would compete with the scrolling done by FollowTo.
    SetDraggable(false);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        SingleCollectedItemWidget* widget = items_[i].Get();
        if (widget == nullptr) {
            continue;
        }
        runningTweens_.Add(widget->PlayOpenAnimation());
        PlayEventSound(GetSounds(), &Events::expeditionResultLootItemAppear);
        // Index 4, the fifth entry, is the first one scrolled to, which matches the point where
        // centring ends.
        if (static_cast<int>(i) >= kCollectedItemsToScroll) {
            FollowTo(*widget);
        }
        co_yield engine::WaitForSecondsRealtime(kItemInterval);
    }
    SetDraggable(true);
    animating_ = false;
    // Raised after the flag is cleared, so a listener asking whether the animation is playing gets
    // false.
    OnItemsAnimated.Raise();
}

void CollectedItemsList::SetDraggable(bool draggable) {
    for (engine::Image* image : {scrollViewImage.Get(), viewportImage.Get()}) {
        // Dragging is switched through the images' raycast targets; the scroll rect itself stays
        // enabled.
        if (image != nullptr) {
            image->raycastTarget = draggable;
        }
    }
}

void CollectedItemsList::FollowTo(const SingleCollectedItemWidget& widget) {
    engine::ScrollRect* scroll = scrollRect.Get();
    engine::RectTransform* list = content.Get();
    const engine::RectTransform* entry = widget.RectTransform();
    if (scroll == nullptr || list == nullptr || entry == nullptr) {
        return;
    }
    // The offset grows with the entry: a width of 100 gives 140.
    Extensions::ScrollToElementHorizontaly(*entry, *scroll, *list, contentFocusCurve,
                                           kFocusOffset * entry->SizeDelta().x, kItemInterval);
}

void CollectedItemsList::StopAnimation() {
    if (runner_ != nullptr) {
        runner_->Stop(routine_);
    }
    routine_ = {};
    // A fill stopped in the middle of popping does not reach its own ending, so dragging is
    // restored here. OnItemsAnimated is not raised in that case.
    if (animating_) {
        SetDraggable(true);
        animating_ = false;
    }
}

void CollectedItemsList::OnDialogClose() {
    Widget::OnDialogClose();
    StopAnimation();
}

void CollectedLootWidget::Setup() {
    Clear();
    IResourceHandleService& handle = ResourceHandle();
    Refill(CollectedLootItems(
               handle.GetCollectedEquipment(), handle.GetCollectedResources(),
               [this](const std::string& key) { return Configs().GetResourceBaseConfig(key); }),
           false, 0.0F, {});
}

void CollectedResourcesWidget::Describe(engine::Schema<CollectedResourcesWidget>& s) {
    DescribeList(s);
    s.Field("isShowingCoins", &CollectedResourcesWidget::isShowingCoins);
}

void CollectedResourcesWidget::Setup(bool multiplied) {
    Clear();
    // Clear has just returned the widgets to the pool, so listeners must let go of theirs before
    // the pool hands them out again.
    OnResourcesCleared.Raise();
    auto items = CollectedResourceItems(
        ResourceHandle().GetCollectedResources(),
        [this](const std::string& key) { return Configs().GetResourceBaseConfig(key); },
        isShowingCoins);
    Refill(std::move(items), multiplied, kDelay, [this](SingleCollectedItemWidget& widget) {
        // The event carries the whole list so far, not just the new entry: the third one arrives
        // with all three.
        OnResourceWidgetSetup.Raise(Items());
        widget.PlayTextPopAnimation();
    });
    // This comes before any entry exists, because the fill first waits out kDelay.
    OnSetup.Raise();
}

void CollectedResourcesWidget::OnDialogClose() {
    CollectedItemsList::OnDialogClose();
    OnDialogClosed.Raise();
}

}  // namespace game
