#pragma once

#include <memory>
#include <utility>

#include "config/balance/QualityGrade.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"

namespace game {

class IConfigsService;
class IItem;
class ItemPreview;

// One merge slot: the picked item, or a placeholder of what the rule asks for (or what the
// merge makes). A tap reports the held item.
class MergeSlot final : public Button {
public:
    engine::Ref<ItemPreview> itemPreview;
    engine::Ref<ItemPreview> sillueteItemPreview;

    engine::Event<std::shared_ptr<IItem>> OnSelect;

    static void Describe(engine::Schema<MergeSlot>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructSlot(IConfigsService& configsService);

    // Holds the item (none empties the slot) and shows it with a count of 1.
    void Setup(std::shared_ptr<IItem> item);
    // Holds the item without showing it yet (it is still flying in).
    void Reserve(std::shared_ptr<IItem> item) { item_ = std::move(item); }
    // A placeholder, the held item unchanged: the item's own kind at that grade and level, or
    // for a generic one its type's icon on that grade's background; greyed as a silhouette.
    void Setup(const IItem& item, QualityGrade qualityGrade, int level, bool silluete,
               bool isGenericType);

    const std::shared_ptr<IItem>& Item() const { return item_; }
    bool IsEmpty() const { return item_ == nullptr; }
    void ClickPerformed() override;

private:
    IConfigsService* configsService_ = nullptr;
    std::shared_ptr<IItem> item_;
};

}  // namespace game
