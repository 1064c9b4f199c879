#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Sequence.h"
#include "items/equipment/ItemList.h"
#include "ui/core/Widget.h"

namespace engine {
class GridLayoutGroup;
class LegacyAnimation;
class ParticleSystem;
}  // namespace engine

namespace game {

class Button;
class IInventory;
class ISameSeedParticle;
class InventoryGridSlot;
class ItemGrid;
class MergeAllItemPreview;

// Plays a batch merge: up to five consumed pieces scatter, shake and burst, then the resulting
// pieces pop into a grid one by one. A tap skips to the grid, then to its end, then closes.
class MergeAllResultWidget final : public Widget {
public:
    static constexpr std::size_t kMaxScattered = 5;
    static constexpr float kGridAfterScatterSeconds = 0.7F;
    static constexpr float kPopSeconds = 0.5F;
    static constexpr float kPopIntervalSeconds = 0.1F;

    engine::Ref<ItemGrid> itemGrid;
    engine::Ref<engine::GridLayoutGroup> gridLayout;
    engine::Ref<Button> closeButton;
    engine::Ref<Button> closeBackgroundButton;
    engine::Ref<ISameSeedParticle> screwVFX;
    engine::Ref<engine::ParticleSystem> sparkVFX;
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::GameObject> blueprintRoot;
    engine::Ref<engine::LegacyAnimation> animationPlayer;  // optional
    engine::AssetRef<engine::AnimationClip> resultShow;
    std::vector<engine::Ref<MergeAllItemPreview>> itemPreviews;
    float width = 600.0F;
    float height = 400.0F;
    float minDistance = 150.0F;

    static void Describe(engine::Schema<MergeAllResultWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructResult(IInventory& inventory);

    void Setup(const ItemList& mergedItems, const ItemList& allIngridients);
    void Skip();

    bool AnimationShowed() const { return animationShowed_; }
    bool GridShowed() const { return gridShowed_; }
    // The consumed pieces that scatter, best first.
    static ItemList Scattered(const ItemList& consumed, IInventory& inventory);

private:
    void StartGrid();
    void StopGrid();
    std::vector<InventoryGridSlot*> BuildGrid();

    IInventory* inventory_ = nullptr;
    ItemList mergedItems_;
    bool animationShowed_ = false;
    bool gridShowed_ = false;
    engine::Sequence gridRoutine_;
    engine::Sequence scatterWait_;
    std::vector<engine::Tween> tweenGroup_;
    engine::SubscriptionBag clicks_;
};

}  // namespace game
