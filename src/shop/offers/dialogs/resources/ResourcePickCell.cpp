/*
 * Shows a resource pack in a cell and routes a tap by two things: whether the cell holds a pack,
 * and whether it is a selection cell. What the tap then does is left to the subclass through its
 * virtual methods. ShowPack and DropPack switch the plus image against the pack, but DropPack
 * leaves the item widget alone, so a subclass that empties the cell must also call
 * ShowItemWidget(false).
 */
#include "shop/offers/dialogs/resources/ResourcePickCell.h"

#include <memory>
#include <string>

#include "config/records/EnemyAbilityConfigs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/utils/NumberText.h"
#include "ui/widgets/ItemWidget.h"

namespace game {
namespace {

constexpr int kLargestPlainAmount = 10000;
constexpr float kPopStrength = 0.1F;

// A curve without keys would hold the tween at its start.
void EaseBy(engine::Tween& tween, const AnimationArgs& args) {
    if (args.curve.Length() > 0) {
        tween.SetEase(args.curve);
    } else {
        tween.SetEase(engine::Ease::Linear);
    }
}

}  // namespace

void ResourcePickCell::Describe(engine::Schema<ResourcePickCell>& s) {
    s.Base<Button>();
    s.Field("itemWidget", &ResourcePickCell::itemWidget);
    s.Field("plusImage", &ResourcePickCell::plusImage);
    s.Field("flashImage", &ResourcePickCell::flashImage);
    s.Field("activeOutline", &ResourcePickCell::activeOutline);
    s.Field("isSelectedCell", &ResourcePickCell::isSelectedCell);
    s.Field("popArgs", &ResourcePickCell::popArgs);
    s.Field("flashArgs", &ResourcePickCell::flashArgs);
}

void ResourcePickCell::HandleClick() {
    // Without a dialog a tap does nothing, so the virtual calls below can count on one.
    if (!HasDialog()) {
        return;
    }
    if (IsEmpty()) {
        if (isSelectedCell) {
            AskForHint();
        }
        return;
    }
    if (isSelectedCell) {
        GiveBack();
        return;
    }
    // The cell empties only when the dialog takes the pack; after a refusal it still shows the
    // pack and can be tapped again.
    if (OfferToDialog(*pack_)) {
        SetEmpty();
    }
}

void ResourcePickCell::ShowPack(const OfferedResourcePack& pack) {
    pack_ = pack;
    if (!isSelectedCell) {
        cachedPack_ = pack;
    }
    if (ItemWidget* widget = itemWidget.Get()) {
        // With no configuration or no sprite name the icon is null, while the amount and the click
        // handler are still set.
        const ResourceBaseConfig* config = pack.pack ? pack.pack->resource.Get() : nullptr;
        std::shared_ptr<const engine::Sprite> icon =
            config == nullptr || config->sprite.empty()
                ? nullptr
                : std::make_shared<const engine::Sprite>(
                      engine::Sprite{config->sprite, {}, 100.0F});
        // The click handler holds a bare pointer to this cell, so the widget must not call it once
        // the cell is gone.
        widget->Setup(std::move(icon), nullptr,
                      Extensions::ToPrettyNumber(pack.Amount(), kLargestPlainAmount),
                      [this] { HandleClick(); });
        widget->SetTextActive(true);
        widget->SetBackgroundColor(engine::Color32(255, 255, 255, 255));
        widget->SetIconColor(engine::Color32(255, 255, 255, 255));
    }
    if (engine::GameObject* plus = plusImage.Get()) {
        plus->SetActive(false);
    }
    ShowItemWidget(true);
    Pop();
    if (isSelectedCell) {
        Flash(kPickedFlash);
        if (engine::GameObject* outline = activeOutline.Get()) {
            outline->SetActive(true);
        }
    }
}

// Resets pack_ only: cachedPack_ stays, so an offered cell that has been emptied still tells
// through CachedPack() which pack it stands for.
void ResourcePickCell::DropPack() {
    pack_.reset();
    if (engine::GameObject* plus = plusImage.Get()) {
        plus->SetActive(true);
    }
    if (engine::GameObject* outline = activeOutline.Get()) {
        outline->SetActive(false);
    }
}

void ResourcePickCell::ShowItemWidget(bool shown) {
    if (ItemWidget* widget = itemWidget.Get()) {
        widget->gameObject()->SetActive(shown);
    }
}

void ResourcePickCell::Pop() {
    ItemWidget* widget = itemWidget.Get();
    if (widget == nullptr) {
        return;
    }
    engine::Transform& shown = *widget->transform();
    // Completed rather than killed: a punch cut off midway would leave the scale at an in-between
    // value, and the new one would start from there.
    engine::TweenManager::Current().CompleteTarget(&shown);
    engine::Tween punch = engine::DoPunchScale(
        shown, engine::Vector3(kPopStrength, kPopStrength, kPopStrength), popArgs.time, 10, 1.0F);
    EaseBy(punch, popArgs);
    punch.SetUpdate(true);
}

void ResourcePickCell::Flash(const engine::Color& color) {
    engine::Image* flash = flashImage.Get();
    if (flash == nullptr) {
        return;
    }
    flash->gameObject()->SetActive(true);
    // Only the red, green and blue of the passed color count. The alpha starts at 0 and the fade
    // drives it towards 1, so the 1 in kPickedFlash or kRemovedFlash is not used.
    flash->SetColor(engine::Color(color.r, color.g, color.b, 0.0F));
    // An earlier fade is stopped so that two tweens don't write the same alpha, as when a slot is
    // filled and emptied in quick succession.
    engine::TweenManager::Current().KillTarget(flash);
    engine::Tween fade = engine::DoFade(*flash, 1.0F, flashArgs.time);
    EaseBy(fade, flashArgs);
    fade.SetUpdate(true);
}

}  // namespace game
