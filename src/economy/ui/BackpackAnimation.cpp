/*
 * Plays the show of rewards flying into a backpack. Show schedules one delayed ShowItem per icon
 * and raises the backpack; ShowItem sends a pooled icon on a jump and, when it lands, calls
 * BoingBackpack. A bounce that runs to its end leads through AfterBounce to DropAway, and the flag
 * `last`, handed down from Show, decides whether Finish then runs the callback. Delayed calls and
 * tweens are kept in tweenGroup_ and the bounce in sequence_, so StopAll can end a showing at any
 * stage.
 */
#include "economy/ui/BackpackAnimation.h"

#include <algorithm>
#include <utility>

#include "assets/pools/GameObjectPool.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "items/ui/PoolableItemPreview.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

namespace {

constexpr float kRiseDepth = 300.0F;
constexpr float kRiseTime = 0.5F;
constexpr float kAppearFade = 0.3F;
constexpr float kPoppedScale = 1.5F;
// Widens the range of starting places beyond both sides of the area.
constexpr float kPopMargin = 50.0F;
constexpr float kPopHeight = 250.0F;
constexpr float kMaxTilt = 35.0F;
constexpr float kTiltTime = 1.0F;
// Both squashes are wider and flatter than the normal scale of 1; the bounce starts at the first
// and eases into the second.
const engine::Vector3 kLandingSquash(1.2F, 0.8F, 1.2F);
const engine::Vector3 kDeepSquash(1.3F, 0.7F, 1.3F);
constexpr float kSquashTime = 0.4F;
constexpr float kLeaveFade = 0.3F;
constexpr float kLeaveDelay = 0.3F;
constexpr float kDropDepth = 150.0F;
constexpr float kDropTime = 0.8F;

// An empty curve leaves the tween's own ease. The returned reference may name a temporary that
// lives to the end of the caller's full expression, so it is for chaining and must not be stored.
template <typename T>
T& Eased(T&& tween, const AnimationArgs& args) {
    if (args.curve.Length() > 0) {
        tween.SetEase(args.curve);
    }
    return tween;
}

// Accepts null sounds, but callers still test the pointer themselves, because the event name is
// read from it before this call is made.
void PlayEvent(ISounds* sounds, const std::string& event) {
    if (sounds != nullptr && !event.empty()) {
        sounds->Play2D(event);
    }
}

}  // namespace

void BackpackAnimation::Describe(engine::Schema<BackpackAnimation>& s) {
    s.Field("backpackImage", &BackpackAnimation::backpackImage);
    s.Field("openedBackpack", &BackpackAnimation::openedBackpack);
    s.Field("closedBackpack", &BackpackAnimation::closedBackpack);
    s.Field("pool", &BackpackAnimation::pool);
    s.Field("scaleArgs", &BackpackAnimation::scaleArgs);
    s.Field("outExlodeArgs", &BackpackAnimation::outExlodeArgs);
    s.Field("outStrength", &BackpackAnimation::outStrength);
    s.Field("itemPuffVFX", &BackpackAnimation::itemPuffVFX);
    s.Field("backpackCloseVFX", &BackpackAnimation::backpackCloseVFX);
}

void BackpackAnimation::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &BackpackAnimation::Construct);
}

void BackpackAnimation::Construct(ISounds& sounds) {
    sounds_ = &sounds;
}

// Null without an image, or when its transform is not a RectTransform; callers have to handle
// that.
engine::RectTransform* BackpackAnimation::BackpackRect() const {
    engine::Image* image = backpackImage.Get();
    return image != nullptr ? dynamic_cast<engine::RectTransform*>(image->transform()) : nullptr;
}

void BackpackAnimation::Show(const std::vector<CustomItemData>& rewards,
                             std::function<void()> onDone) {
    if (engine::GameObject* closing = backpackCloseVFX.Get()) {
        closing->SetActive(false);
    }
    PlayEvent(sounds_, sounds_ != nullptr ? sounds_->Events().backPackAppear : std::string());
    // Cleared before StopAll, so nothing that happens while the old showing is torn down can run
    // its callback. The new callback goes in afterwards.
    onDone_ = nullptr;
    StopAll();
    onDone_ = std::move(onDone);
    gameObject()->SetActive(true);
    SetEnabled(true);

    int total = 0;
    for (const CustomItemData& reward : rewards) {
        // A count of 0 still shows one icon and a count of 20 shows 8. The loop below must clamp
        // the same way, or `last` would fall on the wrong icon or on none.
        total += std::clamp(reward.count, 1, MAX_SINGLE_ITEMS);
    }
    float start = 0.0F;
    int scheduled = 0;
    for (const CustomItemData& reward : rewards) {
        const int icons = std::clamp(reward.count, 1, MAX_SINGLE_ITEMS);
        for (int j = 0; j < icons; ++j) {
            const bool last = ++scheduled == total;
            // The icons of all rewards form one evenly spaced row. With rewards of 3 and 2 icons,
            // the first starts at 0, 0.2 and 0.4 s, the second at 0.6 and 0.8 s, and the one at
            // 0.8 s is the last.
            tweenGroup_.Add(engine::TweenManager::Current()
                                .DelayedCall(
                                    start + ITEM_INTERVAL * static_cast<float>(j),
                                    [this, icon = reward.icon, last] { ShowItem(icon, last); },
                                    true)
                                .SetLink(Watch()));
        }
        start += ITEM_INTERVAL * static_cast<float>(icons);
    }
    // Without rewards no icon would ever land to end the showing, so the callback runs right away
    // and the backpack does not rise.
    if (total == 0 && onDone_) {
        Finish();
        return;
    }

    ToggleBackpackState(true);
    engine::Image* image = backpackImage.Get();
    engine::RectTransform* rect = BackpackRect();
    // Just the rise is skipped here. The icons are already scheduled, and BoingBackpack ends the
    // showing without a picture.
    if (image == nullptr || rect == nullptr) {
        return;
    }
    // The resting height is read once, at the first showing. Later ones may begin with the
    // backpack dropped or halfway up, and reading it again would make it sink a little further
    // each time.
    if (!restKnown_) {
        restY_ = rect->AnchoredPosition().y;
        restKnown_ = true;
    }
    image->SetColor(engine::Color(1.0F, 1.0F, 1.0F, 0.0F));
    // With a resting height of 40 the backpack starts at -260 and rises back to 40.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, restY_ - kRiseDepth});
    rect->SetLocalScale(engine::Vector3::one);
    tweenGroup_.Add(engine::DoFade(*image, 1.0F, kAppearFade).SetUpdate(true).SetLink(Watch()));
    tweenGroup_.Add(engine::DoAnchorPosY(*rect, restY_, kRiseTime)
                        .SetEase(engine::Ease::OutBack)
                        .SetUpdate(true)
                        .SetLink(Watch()));
}

void BackpackAnimation::ShowItem(const SpriteAddress& icon, bool last) {
    auto* preview = pool ? pool->Take<PoolableItemPreview>() : nullptr;
    if (preview == nullptr) {
        // Nothing to fly: the landing still happens.
        BoingBackpack(last);
        return;
    }
    engine::Transform& item = *preview->transform();
    // Being a child of this transform also lets StopAll find the icon later.
    item.SetParent(transform(), true);
    preview->Setup(icon, SpriteAddress());
    item.SetLocalScale(engine::Vector3::zero);
    // The icon's own tweens are linked to the icon, while the landing call below is linked to this
    // component, so the landing does not depend on the icon.
    tweenGroup_.Add(Eased(engine::DoScale(item, kPoppedScale, scaleArgs.time), scaleArgs)
                        .SetUpdate(true)
                        .SetLink(preview->Watch()));
    const auto* self = dynamic_cast<const engine::RectTransform*>(transform());
    const engine::Rect area = self != nullptr ? self->GetRect() : engine::Rect();
    // For an area from -200 with a width of 400, the icon appears somewhere between -250 and 250.
    const float x = engine::Random::Range(area.x - kPopMargin, area.x + area.width + kPopMargin);
    item.SetLocalPosition(engine::Vector3(x, area.y + kPopHeight, 0.0F));
    const engine::RectTransform* backpack = BackpackRect();
    // This is the backpack's local position used in the icon's parent space, so the two match when
    // the backpack image sits directly under this transform.
    const engine::Vector3 target =
        backpack != nullptr ? backpack->LocalPosition() : engine::Vector3::zero;
    tweenGroup_.Add(
        Eased(engine::DoLocalJump(item, target, outStrength, 1, outExlodeArgs.time), outExlodeArgs)
            .SetUpdate(true)
            .SetLink(preview->Watch()));
    tweenGroup_.Add(engine::DoLocalRotate(
                        item, {0.0F, 0.0F, engine::Random::Range(-kMaxTilt, kMaxTilt)}, kTiltTime)
                        .SetUpdate(true)
                        .SetLink(preview->Watch()));
    // The call comes after the jump's duration, when the icon may already be gone, so it is held
    // by a Ref and looked up again.
    engine::Ref<PoolableItemPreview> landing = preview;
    tweenGroup_.Add(engine::TweenManager::Current()
                        .DelayedCall(
                            outExlodeArgs.time,
                            [this, landing, last] {
                                PlayEvent(sounds_, sounds_ != nullptr
                                                       ? sounds_->Events().backRewardIn
                                                       : std::string());
                                BoingBackpack(last);
                                if (PoolableItemPreview* live = landing.Get()) {
                                    live->gameObject()->SetActive(false);
                                }
                            },
                            true)
                        .SetLink(Watch()));
}

void BackpackAnimation::BoingBackpack(bool last) {
    // Icons land 0.2 s apart but a bounce takes 0.4 + 0.4 s, so a following landing cuts the
    // running bounce off before the backpack closes. The bounce of the last icon is the one that
    // plays through.
    sequence_.Kill();
    ToggleBackpackState(true);
    if (engine::ParticleSystem* puff = itemPuffVFX.Get()) {
        puff->Play();
    }
    engine::Image* image = backpackImage.Get();
    engine::RectTransform* rect = BackpackRect();
    if (image == nullptr || rect == nullptr) {
        // There is no bounce to wait for, so the last landing ends the showing itself.
        if (last) {
            Finish();
        }
        return;
    }
    rect->SetLocalScale(kLandingSquash);
    sequence_ = engine::TweenManager::Current().CreateSequence();
    sequence_
        .Append(engine::DoScale(*rect, kDeepSquash, kSquashTime)
                    .SetEase(engine::Ease::OutBack)
                    .OnComplete([this] {
                        // The picture changes to the closed backpack at the deepest squash, before
                        // it springs back to full size.
                        ToggleBackpackState(false);
                        if (engine::GameObject* closing = backpackCloseVFX.Get()) {
                            closing->SetActive(true);
                        }
                    }))
        .Append(engine::DoScale(*rect, 1.0F, kSquashTime).SetEase(engine::Ease::OutElastic))
        .SetUpdate(true)
        .SetLink(Watch())
        .OnComplete([this, last] { AfterBounce(last); });
}

// An override that leaves out DropAway has to see to it that Finish runs after the last item, or
// the callback never comes and Showing stays true.
void BackpackAnimation::AfterBounce(bool last) {
    DropAway(kDropTime, last);
}

void BackpackAnimation::DropAway(float dropTime, bool last) {
    engine::Image* shown = backpackImage.Get();
    engine::RectTransform* dropped = BackpackRect();
    if (shown == nullptr || dropped == nullptr) {
        return;
    }
    tweenGroup_.Add(engine::DoFade(*shown, 0.0F, kLeaveFade)
                        .SetDelay(kLeaveDelay)
                        .SetUpdate(true)
                        .SetLink(Watch()));
    // The move ends 0.3 + 0.8 s after the bounce with the usual drop time, while the fade is over
    // after 0.6 s, so the callback comes when the backpack can no longer be seen.
    tweenGroup_.Add(
        engine::DoAnchorPosY(*dropped, dropped->AnchoredPosition().y - kDropDepth, dropTime)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(kLeaveDelay)
            .SetUpdate(true)
            .SetLink(Watch())
            .OnComplete([this, last] {
                if (last) {
                    Finish();
                }
            }));
}

void BackpackAnimation::Finish() {
    // The callback is taken out and the member emptied before the call, so it may start a new
    // showing without losing that one's callback. A second Finish finds nothing to run. The
    // explicit null is needed because a moved-from std::function has no guaranteed state.
    if (std::function<void()> done = std::move(onDone_)) {
        onDone_ = nullptr;
        done();
    }
}

void BackpackAnimation::ToggleBackpackState(bool open) {
    ShowSprite(backpackImage.Get(), open ? openedBackpack : closedBackpack);
}

void BackpackAnimation::OnDisable() {
    StopAll();
}

// Leaves onDone_ alone: Show clears it beforehand, and disabling the component does not run it.
void BackpackAnimation::StopAll() {
    // ShowItem takes icons from the pool alone, so without one there are none to put away.
    if (pool) {
        for (auto* preview : gameObject()->GetComponentsInChildren<PoolableItemPreview>(true)) {
            preview->gameObject()->SetActive(false);
        }
        pool->DisableAll(true);
    }
    sequence_.Kill();
    tweenGroup_.Kill(false);
}

}  // namespace game
