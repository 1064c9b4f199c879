/*
 * Fills a grid with pooled previews, either on a timed sequence or in a single pass. PopulateItems
 * stores the items and the completion, then schedules one callback per item on fill_; Skip drops
 * that schedule and shows the whole list. Both paths take previews through ShowPreview, which
 * records them in shown_ so that ReturnPreviews can hide them before the next fill.
 */
#include "shop/crates/CrateAllItems.h"

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/records/IItem.h"
#include "config/records/IItemConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "items/ui/PoolableItemPreview.h"
#include "persistence/records/ItemRecords.h"

namespace game {

void CrateAllItems::Describe(engine::Schema<CrateAllItems>& s) {
    s.Field("itemPool", &CrateAllItems::itemPool);
}

void CrateAllItems::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CrateAllItems::ConstructGrid);
}

void CrateAllItems::ConstructGrid(IConfigsService& configsService) {
    configsService_ = &configsService;
}

void CrateAllItems::PopulateItems(std::vector<std::shared_ptr<IItem>> items,
                                  std::function<void()> onComplete, bool instant) {
    items_ = std::move(items);
    onComplete_ = std::move(onComplete);
    StopTweens();
    ReturnPreviews();
    gameObject()->SetActive(true);
    // Skip never reports completion, so the instant path calls it here, before PopulateItems
    // returns.
    if (instant) {
        Skip();
        if (onComplete_) {
            onComplete_();
        }
        return;
    }
    fill_ = engine::TweenManager::Current().CreateSequence();
    // Start time of the next item. Three items pop at 0, 0.1 and 0.2 s and the completion runs at
    // 0.3 s, while the last pop, 0.15 s long, ends at 0.35 s. An empty list completes at 0.
    float at = 0.0F;
    for (const std::shared_ptr<IItem>& item : items_) {
        // The item is captured as a shared pointer, so it outlives a change of items_ while the
        // callback is pending.
        fill_.InsertCallback(at, [this, item] {
            if (ISounds* sounds = GetSounds(); sounds != nullptr) {
                sounds->Play2D(sounds->Events().crateItemPopulate);
            }
            if (PoolableItemPreview* preview = ShowPreview(*item)) {
                engine::Transform& popped = *preview->transform();
                // Starts at double size and shrinks to 1.
                popped.SetLocalScale({kPopScale, kPopScale, kPopScale});
                tweenGroup_.push_back(engine::DoScale(popped, 1.0F, kPopSeconds)
                                          .SetUpdate(true)
                                          .SetLink(popped.Watch()));
            }
        });
        at += kIntervalSeconds;
    }
    fill_.InsertCallback(at, [this] {
        if (onComplete_) {
            onComplete_();
        }
    });
    // The callbacks use this widget, so the sequence is linked to its lifetime.
    fill_.SetUpdate(true).SetLink(Watch());
}

void CrateAllItems::Skip() {
    // The schedule goes first, otherwise a pending callback could add an item a second time. The
    // completion is part of it and goes too, so the caller must reach its own end.
    fill_.Kill();
    StopTweens();
    ReturnPreviews();
    gameObject()->SetActive(true);
    for (const std::shared_ptr<IItem>& item : items_) {
        if (PoolableItemPreview* preview = ShowPreview(*item)) {
            // A reused preview may still carry the scale of a pop that was cut short.
            preview->transform()->SetLocalScale({1.0F, 1.0F, 1.0F});
        }
    }
    isSkipped_ = true;
}

void CrateAllItems::OnDisable() {
    // The skipped mark lasts for one showing; the next fill starts without it.
    isSkipped_ = false;
}

// Returns null when there is no pool or it yields no preview, and the callers then pass over that
// item. Equipment sets up the preview by itself; other items give their icon and a background
// chosen by quality, which is empty without the configs service.
PoolableItemPreview* CrateAllItems::ShowPreview(const IItem& item) {
    PoolableItemPreview* preview =
        itemPool.Get() != nullptr ? itemPool.Get()->Take<PoolableItemPreview>() : nullptr;
    if (preview == nullptr) {
        return nullptr;
    }
    if (const auto* equipment = dynamic_cast<const Equipment*>(&item)) {
        preview->Setup(*equipment);
    } else if (const IItemConfig* config = item.ItemConfig(); config != nullptr) {
        preview->Setup(config->Icon(), configsService_ != nullptr
                                           ? configsService_->GetBackground(item.Quality(), config)
                                           : SpriteAddress());
    }
    preview->gameObject()->SetActive(true);
    shown_.emplace_back(preview);
    return preview;
}

// Previews are hidden, not destroyed, so the pool's objects can be used again. References whose
// object is gone are passed over.
void CrateAllItems::ReturnPreviews() {
    for (const engine::Ref<PoolableItemPreview>& ref : shown_) {
        if (PoolableItemPreview* preview = ref.Get()) {
            preview->gameObject()->SetActive(false);
        }
    }
    shown_.clear();
}

void CrateAllItems::StopTweens() {
    for (engine::Tween& tween : tweenGroup_) {
        tween.Kill();
    }
    tweenGroup_.clear();
}

}  // namespace game
