#pragma once

#include <functional>
#include <vector>

#include "assets/pools/IPoolable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Button.h"

namespace engine {
class Text;
}

namespace game {

class IItem;
class IUIManager;
class ItemPreview;
struct InventoryScreenDialogs;

// The clickable, pooled cell of an item grid: the item's preview, amount and new mark; a
// click opens the item's detail. Slots of other lists derive from it and may replace OnSelect.
class InventoryGridSlot : public Button, public IPoolable {
public:
    using ClickAction = std::function<void(InventoryGridSlot&)>;

    engine::Ref<ItemPreview> itemPreview;
    engine::Ref<engine::Text> amountText;              // optional
    engine::Ref<engine::GameObject> newItemAvailable;  // optional
    bool clickable = true;

    static void Describe(engine::Schema<InventoryGridSlot>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // The screens are optional: without them a resource opens nothing.
    void Construct(IUIManager& uiManager, std::vector<InventoryScreenDialogs*> screens);

    void Setup(const IItem* item, int overrideCount, ClickAction onClick, bool showUpgradeArrow,
               bool showEquippedState);
    // The new mark shows exactly while the item is new.
    void UpdateView();
    // The last set-up again, the new item's arrow rule left out.
    void Refresh();
    const IItem* Item() const { return referencedItem_; }
    void ClickPerformed() override;

protected:
    virtual void OnSelect();
    IUIManager* UiManager() const { return uiManager_; }

private:
    engine::Task<void> ShowResourceInfo();

    IUIManager* uiManager_ = nullptr;
    const InventoryScreenDialogs* screens_ = nullptr;
    const IItem* referencedItem_ = nullptr;
    ClickAction onClick_;
    bool upgradeArrowCache_ = false;
    bool equippedStateCache_ = false;
    int overrideCountCache_ = 0;
};

}  // namespace game
