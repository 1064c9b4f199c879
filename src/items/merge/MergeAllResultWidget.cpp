/*
 * Shows the outcome of a batch merge in two stages: consumed pieces scatter and burst, then the
 * resulting items pop up one by one in a grid. Setup resets both stages and starts the scatter,
 * whose last piece leads to StartGrid after a short wait. Two flags record the progress:
 * animationShowed_ is set once the grid stage begins, gridShowed_ once it is complete. Skip reads
 * them to decide whether a tap jumps to the grid, completes it or closes the widget. Results are
 * checked against the inventory when the grid is built, so the merge must already be applied
 * there.
 */
#include "items/merge/MergeAllResultWidget.h"

#include <algorithm>
#include <set>
#include <string>

#include "config/records/IItemConfig.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/GridLayoutGroup.h"
#include "foundation/contracts/audiofx/ISameSeedParticle.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/utils/PoissonSampling.h"
#include "items/inventory/ItemGrid.h"
#include "items/merge/MergeAllItemPreview.h"
#include "items/ui/InventoryGridSlot.h"
#include "persistence/records/ItemRecords.h"
#include "ui/core/Button.h"

namespace game {

namespace {

// An item without a config sorts as None, so the comparison in Scattered needs no null check of
// its own.
ItemType TypeOf(const IItem& item) {
    const IItemConfig* config = item.ItemConfig();
    return config != nullptr ? config->Type() : ItemType::None;
}

// Held under the same ID at the same quality grade.
bool StillHeld(const IItem& item, IInventory& inventory) {
    // The ID alone is not enough: an item raised from one grade to the next under the same ID
    // counts as no longer held at the old grade.
    const Equipment* held = inventory.FindItem(item.UniqueId());
    return held != nullptr && held->Quality() == item.Quality();
}

}  // namespace

void MergeAllResultWidget::Describe(engine::Schema<MergeAllResultWidget>& s) {
    s.Field("itemGrid", &MergeAllResultWidget::itemGrid);
    s.Field("gridLayout", &MergeAllResultWidget::gridLayout);
    s.Field("closeButton", &MergeAllResultWidget::closeButton);
    s.Field("closeBackgroundButton", &MergeAllResultWidget::closeBackgroundButton);
    s.Field("screwVFX", &MergeAllResultWidget::screwVFX);
    s.Field("sparkVFX", &MergeAllResultWidget::sparkVFX);
    s.Field("holder", &MergeAllResultWidget::holder);
    s.Field("blueprintRoot", &MergeAllResultWidget::blueprintRoot);
    s.Field("animationPlayer", &MergeAllResultWidget::animationPlayer);
    s.Field("resultShow", &MergeAllResultWidget::resultShow);
    s.Field("itemPreviews", &MergeAllResultWidget::itemPreviews);
    s.Field("width", &MergeAllResultWidget::width);
    s.Field("height", &MergeAllResultWidget::height);
    s.Field("minDistance", &MergeAllResultWidget::minDistance);
}

void MergeAllResultWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &MergeAllResultWidget::ConstructResult);
}

void MergeAllResultWidget::ConstructResult(IInventory& inventory) {
    inventory_ = &inventory;
    // Old subscriptions are dropped first, so a repeated injection does not make one tap call Skip
    // twice.
    clicks_.Clear();
    for (Button* button : {closeButton.Get(), closeBackgroundButton.Get()}) {
        if (button != nullptr) {
            clicks_.Add(button->OnClick, [this] { Skip(); });
        }
    }
}

// Keeps the pieces the inventory no longer holds at their grade, ordered by quality, then level,
// both descending, then by type. Full ties keep their incoming order.
ItemList MergeAllResultWidget::Scattered(const ItemList& consumed, IInventory& inventory) {
    ItemList scattered;
    std::copy_if(consumed.begin(), consumed.end(), std::back_inserter(scattered),
                 [&](const auto& item) { return item != nullptr && !StillHeld(*item, inventory); });
    std::stable_sort(scattered.begin(), scattered.end(), [](const auto& a, const auto& b) {
        if (a->Quality().quality != b->Quality().quality) {
            return a->Quality().quality > b->Quality().quality;
        }
        if (a->Level() != b->Level()) {
            return a->Level() > b->Level();
        }
        return TypeOf(*a) < TypeOf(*b);
    });
    // The cut comes after the sort, so the highest grades and levels are the ones that remain.
    if (scattered.size() > kMaxScattered) {
        scattered.resize(kMaxScattered);
    }
    return scattered;
}

void MergeAllResultWidget::Setup(const ItemList& mergedItems, const ItemList& allIngridients) {
    animationShowed_ = false;
    gridShowed_ = false;
    // A copy is kept because the grid is built later, and built again if the player skips its
    // pop-up.
    mergedItems_ = mergedItems;
    // Both the running grid and the pending wait belong to the previous batch; either could
    // otherwise show a grid in the middle of the new scatter.
    StopGrid();
    scatterWait_.Kill();
    gameObject()->SetActive(true);
    if (ISameSeedParticle* vfx = screwVFX.Get()) {
        vfx->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
        vfx->Play();
    }
    if (engine::ParticleSystem* vfx = sparkVFX.Get()) {
        vfx->Play();
    }
    // All previews are hidden, since this batch may use fewer of them than the last one.
    for (const engine::Ref<MergeAllItemPreview>& ref : itemPreviews) {
        if (MergeAllItemPreview* preview = ref.Get()) {
            preview->Hide();
        }
    }
    const ItemList scattered =
        inventory_ != nullptr ? Scattered(allIngridients, *inventory_) : ItemList{};
    const std::vector<engine::Vector2> points =
        scattered.empty() ? std::vector<engine::Vector2>{}
                          : PoissonDisk::GeneratePoints(static_cast<int>(scattered.size()), width,
                                                        height, minDistance);
    // The sampler may return fewer points than requested, so the smallest of the three sizes
    // limits the loop. With 12 pieces, 9 points and 10 previews, 9 pieces fly.
    const std::size_t count = std::min({scattered.size(), points.size(), itemPreviews.size()});
    // A batch with nothing to scatter shows its grid at once.
    if (count == 0) {
        StartGrid();
        return;
    }
    const int last = static_cast<int>(count) - 1;
    for (std::size_t index = 0; index < count; ++index) {
        MergeAllItemPreview* preview = itemPreviews[index].Get();
        if (preview == nullptr) {
            continue;
        }
        // The points are measured from a corner of the area; subtracting half its size centres
        // them on the local origin. With a width of 400, an x of 100 becomes -100.
        const engine::Vector3 end{points[index].x - width / 2.0F, points[index].y - height / 2.0F,
                                  0.0F};
        preview->Setup(scattered[index], static_cast<int>(index), end, [this, last](int done) {
            // Only the burst of the highest index starts the wait. The other pieces have random
            // delays and speeds, so the order in which they finish is not used.
            if (done != last) {
                return;
            }
            scatterWait_ = engine::TweenManager::Current().CreateSequence();
            scatterWait_.AppendInterval(kGridAfterScatterSeconds)
                .AppendCallback([this] {
                    if (!animationShowed_) {
                        StartGrid();
                    }
                })
                .SetUpdate(true)
                .SetLink(Watch());
        });
    }
}

std::vector<InventoryGridSlot*> MergeAllResultWidget::BuildGrid() {
    std::vector<IItem*> shown;
    std::set<std::string> seen;
    for (const std::shared_ptr<IItem>& result : mergedItems_) {
        // The null checks must precede StillHeld, and the ID is recorded last, so a result that
        // fails the check does not block a later one with the same ID. If an ID is listed at
        // grades 2 and 3 and is held at 3, the first entry is dropped and the second is shown.
        if (result == nullptr || inventory_ == nullptr || !StillHeld(*result, *inventory_) ||
            !seen.insert(result->UniqueId()).second) {
            continue;
        }
        // The grid gets the inventory's own item, not the copy from the merge result, so it shows
        // the current state.
        shown.push_back(inventory_->FindItem(result->UniqueId()));
    }
    std::vector<InventoryGridSlot*> slots;
    if (ItemGrid* grid = itemGrid.Get()) {
        slots = grid->DisplayInOrder<InventoryGridSlot>(shown, {}, {});
        for (InventoryGridSlot* slot : slots) {
            slot->clickable = false;
        }
    }
    if (engine::GameObject* object = holder.Get()) {
        object->SetActive(true);
    }
    // Skip sets gridShowed_ before it rebuilds the grid, which keeps the show animation from
    // starting over.
    if (!gridShowed_) {
        if (engine::LegacyAnimation* player = animationPlayer.Get();
            player != nullptr && resultShow.Get() != nullptr) {
            player->Play(resultShow.Get()->name);
        }
    }
    return slots;
}

void MergeAllResultWidget::StartGrid() {
    StopGrid();
    animationShowed_ = true;
    if (engine::GridLayoutGroup* layout = gridLayout.Get()) {
        // The layout group stays off while the slots pop up; the final callback or Skip turns it
        // on again.
        layout->SetEnabled(false);
    }
    const std::vector<InventoryGridSlot*> slots = BuildGrid();
    gridRoutine_ = engine::TweenManager::Current().CreateSequence();
    float at = 0.0F;
    for (InventoryGridSlot* slot : slots) {
        engine::Transform& popped = *slot->transform();
        popped.SetLocalScale({0.0F, 0.0F, 0.0F});
        // The slot can be gone by the time its turn comes, so its watch is checked before the
        // transform reference is used.
        gridRoutine_.InsertCallback(at, [this, &popped, alive = slot->Watch()] {
            if (alive.Expired()) {
                return;
            }
            // The pop tweens run outside the sequence, so they are collected here for StopGrid to
            // kill.
            tweenGroup_.push_back(engine::DoScale(popped, 1.0F, kPopSeconds)
                                      .SetEase(engine::Ease::OutBack)
                                      .SetUpdate(true)
                                      .SetLink(popped.Watch()));
        });
        // Slots start one interval apart. Three slots start at 0, 1 and 2 intervals, and the
        // closing callback follows at 3; with no slots it sits at 0.
        at += kPopIntervalSeconds;
    }
    gridRoutine_.InsertCallback(at, [this] {
        gridShowed_ = true;
        if (engine::GridLayoutGroup* layout = gridLayout.Get()) {
            layout->SetEnabled(true);
        }
    });
    gridRoutine_.SetUpdate(true).SetLink(Watch());
}

void MergeAllResultWidget::StopGrid() {
    // The sequence is killed before the pops it has started, since it is what adds new ones to the
    // group.
    gridRoutine_.Kill();
    for (engine::Tween& tween : tweenGroup_) {
        tween.Kill();
    }
    tweenGroup_.clear();
}

// Acts by stage: during the scatter it moves on to the grid, during the pop-up it completes the
// grid, and after that it closes the widget.
void MergeAllResultWidget::Skip() {
    if (!animationShowed_) {
        for (const engine::Ref<MergeAllItemPreview>& ref : itemPreviews) {
            if (MergeAllItemPreview* preview = ref.Get()) {
                preview->Hide();
            }
        }
        // The pending wait is cancelled too, because the grid is started right here.
        scatterWait_.Kill();
        StartGrid();
        return;
    }
    if (gridShowed_) {
        gameObject()->SetActive(false);
        if (engine::GameObject* object = holder.Get()) {
            object->SetActive(false);
        }
        return;
    }
    // Stopped pops leave slots at zero or partial scale, so the grid is built again and every slot
    // is set to full size.
    StopGrid();
    gridShowed_ = true;
    for (InventoryGridSlot* slot : BuildGrid()) {
        slot->transform()->SetLocalScale({1.0F, 1.0F, 1.0F});
    }
    if (engine::GridLayoutGroup* layout = gridLayout.Get()) {
        layout->SetEnabled(true);
    }
}

}  // namespace game
