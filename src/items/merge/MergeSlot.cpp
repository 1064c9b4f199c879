/*
 * Keeps one picked item and switches between two previews: itemPreview for the held item and
 * sillueteItemPreview for a placeholder. The one-argument Setup and Reserve change item_, while
 * the longer Setup just draws, so a slot can show a placeholder and still count as empty. A click
 * raises OnSelect with whatever item_ holds.
 */
#include "items/merge/MergeSlot.h"

#include <utility>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/IItem.h"
#include "config/records/IItemConfig.h"
#include "engine/di/Instantiator.h"
#include "items/ui/ItemPreview.h"

namespace game {

namespace {

void Show(ItemPreview* preview, bool shown) {
    if (preview != nullptr) {
        preview->gameObject()->SetActive(shown);
    }
}

}  // namespace

void MergeSlot::Describe(engine::Schema<MergeSlot>& s) {
    s.Base<Button>();
    s.Field("itemPreview", &MergeSlot::itemPreview);
    s.Field("sillueteItemPreview", &MergeSlot::sillueteItemPreview);
}

void MergeSlot::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &MergeSlot::ConstructSlot);
}

void MergeSlot::ConstructSlot(IConfigsService& configsService) {
    configsService_ = &configsService;
}

// Hides the placeholder in both cases, so a caller that wants one in an emptied slot must call the
// other Setup afterwards.
void MergeSlot::Setup(std::shared_ptr<IItem> item) {
    item_ = std::move(item);
    ItemPreview* preview = itemPreview.Get();
    if (preview != nullptr && item_ != nullptr) {
        preview->Setup(item_.get(), false, false, 1);
    }
    Show(preview, item_ != nullptr);
    Show(sillueteItemPreview.Get(), false);
}

void MergeSlot::Setup(const IItem& item, QualityGrade qualityGrade, int level, bool silluete,
                      bool isGenericType) {
    ItemPreview* placeholder = sillueteItemPreview.Get();
    const IItemConfig* config = item.ItemConfig();
    // Without a placeholder view or an item config the slot keeps its present look.
    if (placeholder == nullptr || config == nullptr) {
        return;
    }
    const DecorationConfig* decoration = nullptr;
    if (configsService_ != nullptr && configsService_->Database() != nullptr) {
        decoration = configsService_->Database()->decorationConfig.Get();
    }
    // A generic request without a decoration config falls through to the item's own look. If just
    // the grade's visuals are missing, the type icon is drawn with an empty background address.
    if (isGenericType && decoration != nullptr) {
        const GradeVisuals* visuals = decoration->GetGradeVisuals(qualityGrade);
        placeholder->Setup(decoration->GetEquipmentTypeIcon(config->Type()),
                           visuals != nullptr ? visuals->itemBackground : SpriteAddress{},
                           config->Type(), qualityGrade, 0, level, false, false);
    } else {
        placeholder->Setup(*config, qualityGrade, 0, level, false, false);
    }
    placeholder->Enable(!silluete);
    Show(placeholder, true);
    // An empty slot must not show a leftover item beside the placeholder; a held item's preview is
    // left as it is.
    if (item_ == nullptr) {
        Show(itemPreview.Get(), false);
    }
}

// Button's own click handling runs first. An empty slot raises the event too, with a null item, so
// listeners have to accept null.
void MergeSlot::ClickPerformed() {
    Button::ClickPerformed();
    OnSelect.Raise(item_);
}

}  // namespace game
