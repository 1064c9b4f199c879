/*
 * Fills a reward cell with its icon, background and count, then plays its entrance. Both Setup
 * overloads write the content first and call PlayAppear only if the cell is animated; otherwise
 * scale and colours stay as they are. PlayAppear puts each part into its hidden starting pose and
 * starts tweens that share one delay, so a caller can stagger several cells by passing growing
 * delays. Parts that are not assigned are skipped.
 */
#include "liveops/challenges/ui/DisplayResource.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/economy/CustomItemData.h"
#include "foundation/utils/NumberText.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {
namespace {

// Compared with the item's key as exact, case-sensitive text. The array size has to change along
// with the list.
constexpr std::array<std::string_view, 5> kCentredCountKeys{"Ammo", "DogTag", "Battery",
                                                            "CharmPowder", "CharmBook"};
// Colour as well as alpha starts at zero, so the fade to white also brightens the part from black.
const engine::Color kTransparentBlack{0.0F, 0.0F, 0.0F, 0.0F};
const engine::Color kWhite{1.0F, 1.0F, 1.0F, 1.0F};

// Matches the object given to SetTarget, so tweens on an image and tweens on its transform have to
// be killed separately.
void KillTweens(const engine::Object* target) {
    engine::TweenManager::Current().KillTarget(target, false);
}

}  // namespace

void DisplayResource::Describe(engine::Schema<DisplayResource>& s) {
    using D = DisplayResource;
    s.Field("animated", &D::animated);
    s.Field("iconImage", &D::iconImage);
    s.Field("background", &D::background);
    s.Field("defaultBackground", &D::defaultBackground);
    s.Field("countText", &D::countText);
    s.Field("particleSystemObject", &D::particleSystemObject);
}

void DisplayResource::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DisplayResource::Construct);
}

void DisplayResource::Construct(ISounds& sounds) {
    sounds_ = &sounds;
}

void DisplayResource::ShowCount(int count) {
    if (engine::Text* text = countText.Get()) {
        text->SetText(Extensions::ToPrettyNumber(count, 1000));
    }
}

void DisplayResource::Setup(const SpriteAddress& icon, const SpriteAddress& backgroundSprite,
                            int count, float delay) {
    ShowSprite(iconImage.Get(), icon);
    if (background.Get() != nullptr) {
        // An item without a background of its own gets the cell's default one.
        ShowSprite(background.Get(),
                   backgroundSprite.empty() ? defaultBackground : backgroundSprite);
    }
    ShowCount(count);
    if (animated) {
        PlayAppear(delay);
    }
}

void DisplayResource::Setup(const CustomItemData& item, float delay) {
    ShowSprite(iconImage.Get(), item.icon);
    if (background.Get() != nullptr) {
        ShowSprite(background.Get(), item.background.empty() ? defaultBackground : item.background);
    }
    ShowCount(item.count);
    if (engine::Text* text = countText.Get()) {
        const bool centred = std::find(kCentredCountKeys.begin(), kCentredCountKeys.end(),
                                       item.key) != kCentredCountKeys.end();
        // Written in both cases, because a reused cell may still have the alignment of its
        // previous item.
        text->alignment =
            centred ? engine::TextAlignment::Bottom : engine::TextAlignment::BottomRight;
    }
    if (animated) {
        PlayAppear(delay);
    }
}

// Each part goes through the same order: kill, reset, start. A tween left over from an earlier
// Setup would keep writing over the reset values and fight the new one.
void DisplayResource::PlayAppear(float delay) {
    if (engine::Image* back = background.Get()) {
        // Two kills, since the scale tween targets the transform and the colour tween targets the
        // image.
        KillTweens(back->transform());
        KillTweens(back);
        back->transform()->SetLocalScale(engine::Vector3::zero);
        back->SetColor(kTransparentBlack);
        engine::DoScale(*back->transform(), 1.0F, ANIMATION_TIME)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(delay)
            .SetUpdate(true)
            .OnStart([this] {
                // Particles and sound hang on the background's scale tween, so they come when it
                // starts and not when the cell is set up. A cell without a background plays
                // neither.
                if (engine::GameObject* particles = particleSystemObject.Get()) {
                    particles->SetActive(true);
                }
                if (sounds_ != nullptr) {
                    sounds_->Play2D("rewardItemAppear");
                }
            })
            .SetTarget(*back->transform());
        engine::DoColor(*back, kWhite, ANIMATION_TIME)
            .SetDelay(delay)
            .SetUpdate(true)
            .SetTarget(*back);
    }
    if (engine::Image* icon = iconImage.Get()) {
        engine::Transform& t = *icon->transform();
        // One kill is enough here, as the rotation and the scale both target the transform.
        KillTweens(&t);
        // The icon starts tilted by 35 degrees and swings upright while it grows.
        t.SetLocalEulerAngles({0.0F, 0.0F, 35.0F});
        t.SetLocalScale(engine::Vector3::zero);
        engine::DoLocalRotate(t, engine::Vector3::zero, 0.3F)
            .SetEase(engine::Ease::OutElastic)
            .SetDelay(delay)
            .SetUpdate(true)
            .SetTarget(t);
        // Runs longer than ANIMATION_TIME: with a delay of 0.5 the background is done at 0.7
        // seconds and the icon at 0.8.
        engine::DoScale(t, 1.0F, 0.3F)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(delay)
            .SetUpdate(true)
            .SetTarget(t);
    }
    if (engine::Text* text = countText.Get()) {
        // The count is only faded, so its tween targets the text itself and its transform is left
        // alone.
        KillTweens(text);
        text->SetColor(kTransparentBlack);
        engine::DoColor(*text, kWhite, ANIMATION_TIME)
            .SetDelay(delay)
            .SetUpdate(true)
            .SetTarget(*text);
    }
}

}  // namespace game
