#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "ui/core/Widget.h"

namespace game {

class GameObjectPool;
class IConfigsService;
class IItem;
class PoolableItemPreview;

// The end grid of a crate opening: the items pop in one by one, or all at once when skipped.
class CrateAllItems final : public Widget {
public:
    static constexpr float kPopSeconds = 0.15F;
    static constexpr float kIntervalSeconds = 0.1F;
    static constexpr float kPopScale = 2.0F;

    engine::Ref<GameObjectPool> itemPool;  // of PoolableItemPreview

    static void Describe(engine::Schema<CrateAllItems>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructGrid(IConfigsService& configsService);

    // Shows the grid and fills it; the completion runs after the last item popped, at once
    // when instant.
    void PopulateItems(std::vector<std::shared_ptr<IItem>> items, std::function<void()> onComplete,
                       bool instant);
    // Every item at once, without the completion.
    void Skip();
    bool IsSkipped() const { return isSkipped_; }
    // The previews showing, in the items' order.
    const std::vector<engine::Ref<PoolableItemPreview>>& Shown() const { return shown_; }

protected:
    void OnDisable() override;

private:
    void ReturnPreviews();
    void StopTweens();
    PoolableItemPreview* ShowPreview(const IItem& item);

    IConfigsService* configsService_ = nullptr;
    std::vector<std::shared_ptr<IItem>> items_;
    std::function<void()> onComplete_;
    std::vector<engine::Ref<PoolableItemPreview>> shown_;
    std::vector<engine::Tween> tweenGroup_;
    engine::Sequence fill_;
    bool isSkipped_ = false;
};

}  // namespace game
