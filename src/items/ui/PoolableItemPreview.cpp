/*
 * Fills a small item icon from two sprite addresses or from a piece of equipment. The equipment
 * overload looks up its sprites and passes them to the sprite overload, which hides the type
 * badge, then turns the badge back on and adds the type icon and R mark. Config lookups that find
 * nothing fall back to empty addresses.
 */
#include "items/ui/PoolableItemPreview.h"

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "persistence/records/ItemRecords.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

namespace {

// Icon scale when no background sprite frames it: a 100-unit icon is drawn at 140 units.
constexpr float kBareIconScale = 1.4F;

// Asks what the image holds now, not which address was requested.
bool HasSprite(const engine::Image* image) {
    return image != nullptr && image->GetSprite() != nullptr;
}

}  // namespace

void PoolableItemPreview::Describe(engine::Schema<PoolableItemPreview>& s) {
    s.Field("icon", &PoolableItemPreview::icon);
    s.Field("background", &PoolableItemPreview::background);
    s.Field("iconRect", &PoolableItemPreview::iconRect);
    s.Field("typeBackground", &PoolableItemPreview::typeBackground);
    s.Field("typeIcon", &PoolableItemPreview::typeIcon);
    s.Field("rGradeImage", &PoolableItemPreview::rGradeImage);
}

void PoolableItemPreview::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PoolableItemPreview::Construct);
}

void PoolableItemPreview::Construct(IConfigsService& configsService) {
    configsService_ = &configsService;
}

void PoolableItemPreview::Setup(const SpriteAddress& itemIcon,
                                const SpriteAddress& itemBackground) {
    ShowSprite(icon.Get(), itemIcon);
    if (engine::Image* back = background.Get()) {
        ShowSprite(back, itemBackground);
        engine::Color color = back->GetColor();
        // Alpha is written in both cases, since a reused preview may still be transparent from an
        // earlier set-up without a background.
        color.a = itemBackground.empty() ? 0.0F : 1.0F;
        back->SetColor(color);
    }
    // Has to follow the background's ShowSprite, because the scale depends on the sprite the
    // background holds.
    RefreshIconSize();
    // Plain sprites have no equipment type, so a badge left from earlier use goes away.
    if (engine::Image* badge = typeBackground.Get()) {
        badge->gameObject()->SetActive(false);
    }
}

void PoolableItemPreview::Setup(const Equipment& equipment) {
    const IItemConfig* itemConfig = equipment.ItemConfig();
    const SpriteAddress back = configsService_ != nullptr
                                   ? configsService_->GetBackground(equipment.Quality(), itemConfig)
                                   : SpriteAddress();
    // Must run before the badge code below: this overload deactivates the badge, and called later
    // it would hide it again.
    Setup(itemConfig != nullptr ? itemConfig->Icon() : SpriteAddress(), back);
    const auto database = configsService_ != nullptr ? configsService_->Database() : nullptr;
    const DecorationConfig* decoration =
        database != nullptr ? database->decorationConfig.Get() : nullptr;
    if (engine::Image* badge = typeBackground.Get()) {
        const GradeVisuals* visuals =
            decoration != nullptr ? decoration->GetGradeVisuals(equipment.Quality()) : nullptr;
        // The badge is shown even when the grade has no visuals; it then gets an empty address.
        badge->gameObject()->SetActive(true);
        ShowSprite(badge, visuals != nullptr ? visuals->typeBackground : SpriteAddress());
    }
    // Without an item config there is no type to look up, and the type icon is left as it was.
    if (engine::Image* type = typeIcon.Get(); type != nullptr && itemConfig != nullptr) {
        ShowSprite(type, decoration != nullptr
                             ? decoration->GetEquipmentTypeIcon(itemConfig->Type())
                             : SpriteAddress());
    }
    if (engine::GameObject* mark = rGradeImage.Get()) {
        mark->SetActive(equipment.Quality().IsRGrade());
    }
}

void PoolableItemPreview::RefreshIconSize() {
    if (engine::RectTransform* rect = iconRect.Get()) {
        // Both outcomes set an absolute scale, so repeated calls don't add up.
        const float scale = HasSprite(background.Get()) ? 1.0F : kBareIconScale;
        rect->SetLocalScale(engine::Vector3(scale, scale, scale));
    }
}

}  // namespace game
