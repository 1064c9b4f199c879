/*
 * Turns taps on two buttons into tab switches with sound and animation. Construct wires both
 * buttons to HandleTap, which pops the current tab, bumps a locked one, or runs the owner's
 * callback and then PlaySelection. The switch methods reach PlaySelection directly. The current
 * tab and the lock states are kept in the widget, while the constant looks give a tab its
 * position, start height and end height. Height changes go through Grow.
 */
#include "ui/controls/AnimatedTabs.h"

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {
namespace {

constexpr float kMessageLifetime = 1.0f;
constexpr float kGrowDuration = 0.3f;
constexpr float kBumpDuration = 0.25f;
// Both ends of a Grow use this width, so only the height animates.
constexpr float kTabWidth = 450.0f;
const engine::Color kSelectedText(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color kOtherText(0.5f, 0.5f, 0.5f, 1.0f);

// The place and size a tab takes at once, then the height it grows to.
struct TabLook {
    engine::Vector2 position;
    float height;
    float grownHeight;
};

// The two looks are not mirror images: each side has its own positions.
constexpr TabLook kLeftSelected{{-210.0f, -50.0f}, 80.0f, 100.5f};
constexpr TabLook kRightOther{{232.0f, -44.0f}, 50.0f, 81.8f};
constexpr TabLook kLeftOther{{-220.0f, -44.0f}, 50.0f, 81.8f};
constexpr TabLook kRightSelected{{220.0f, -50.0f}, 80.0f, 100.5f};

void StopTweens(engine::RectTransform& rect) {
    engine::TweenManager::Current().KillTarget(&rect);
}

// Snaps to the start height at once, then animates to the end height; the OutBack ease overshoots
// a little before it settles.
void Grow(engine::RectTransform& rect, float from, float to, float duration) {
    rect.SetSizeDelta({kTabWidth, from});
    engine::DoSizeDelta(rect, {kTabWidth, to}, duration)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true);
}

// The position jumps and only the height is animated. With kRightOther the tab moves to (232,
// -44), takes height 50 and grows to 81.8. A missing button or rect is skipped.
void ApplyLook(Button* button, const TabLook& look, bool stopFirst) {
    engine::RectTransform* rect = button != nullptr ? button->GetRectTransform() : nullptr;
    if (rect == nullptr) {
        return;
    }
    if (stopFirst) {
        StopTweens(*rect);
    }
    rect->SetAnchoredPosition(look.position);
    Grow(*rect, look.height, look.grownHeight, kGrowDuration);
}

// An index past the end of the list keeps the sprite that shows, while the text colour still
// changes, so a tab may have fewer than two sprites.
void Paint(Button* button, const std::vector<engine::AssetRef<engine::Sprite>>& sprites,
           std::size_t spriteIndex, const engine::Color& textColor) {
    if (button == nullptr) {
        return;
    }
    if (engine::Text* label = button->LabelText()) {
        label->SetColor(textColor);
    }
    engine::Image* image = button->GetImage();
    if (image != nullptr && spriteIndex < sprites.size()) {
        image->SetSprite(sprites[spriteIndex].Shared());
    }
}

void SetShown(engine::Image* image, bool shown) {
    if (image != nullptr) {
        image->gameObject()->SetActive(shown);
    }
}

}  // namespace

void AnimatedTabs::Describe(engine::Schema<AnimatedTabs>& s) {
    s.Field("leftButton", &AnimatedTabs::leftButton);
    s.Field("rightButton", &AnimatedTabs::rightButton);
    s.Field("rightLock", &AnimatedTabs::rightLock);
    s.Field("leftLock", &AnimatedTabs::leftLock);
    s.Field("rightNotification", &AnimatedTabs::rightNotification);
    s.Field("leftNotification", &AnimatedTabs::leftNotification);
    s.Field("rightButtonSprites", &AnimatedTabs::rightButtonSprites);
    s.Field("leftButtonSprites", &AnimatedTabs::leftButtonSprites);
}

void AnimatedTabs::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &AnimatedTabs::Construct);
}

// Needs the button references to be set already, since a button missing here gets no tap handler.
// Both tabs start unlocked, so SetLocked calls made before this are overwritten.
void AnimatedTabs::Construct(ISceneService& sceneService, ISounds& sounds,
                             ILocalizationService& localization, IUIManager& uiManager) {
    sounds_ = &sounds;
    localization_ = &localization;
    uiManager_ = &uiManager;
    if (Button* left = leftButton.Get()) {
        leftTap_ = engine::ScopedSubscription(left->OnClick, [this] { HandleTap(TabType::Left); });
    }
    if (Button* right = rightButton.Get()) {
        rightTap_ =
            engine::ScopedSubscription(right->OnClick, [this] { HandleTap(TabType::Right); });
    }
    // Once a scene change starts, taps no longer reach HandleTap, so the owner's callbacks don't
    // run while the scene is going away.
    sceneChange_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { Unsubscribe(); });
    tabs_[TabType::Left] = TabState::Unlocked;
    tabs_[TabType::Right] = TabState::Unlocked;
}

void AnimatedTabs::Unsubscribe() {
    leftTap_.Reset();
    rightTap_.Reset();
    sceneChange_.Reset();
}

// The right callback comes first. Both have the same type, so swapped arguments would still
// compile.
void AnimatedTabs::Setup(Action onRightClick, Action onLeftClick) {
    onRightClick_ = std::move(onRightClick);
    onLeftClick_ = std::move(onLeftClick);
}

// The message is a localization key, looked up only when the locked tab is tapped. Locking the
// current tab does not switch away from it.
void AnimatedTabs::SetLocked(TabType type, bool value, const std::string& message) {
    tabs_[type] = TabState{value, message};
    SetShown(type == TabType::Left ? leftLock.Get() : rightLock.Get(), value);
}

void AnimatedTabs::ShowNotification(TabType type, bool value) {
    SetShown(type == TabType::Left ? leftNotification.Get() : rightNotification.Get(), value);
}

// A tab with no entry counts as unlocked, which covers calls made before Construct.
const TabState& AnimatedTabs::State(TabType type) const {
    auto found = tabs_.find(type);
    return found != tabs_.end() ? found->second : TabState::Unlocked;
}

// Does nothing when left is already current. As left is the initial tab, calling this on a fresh
// widget plays neither look nor sound.
void AnimatedTabs::SwitchToLeft() {
    if (currentTab_ != TabType::Left) {
        currentTab_ = TabType::Left;
        PlaySelection(TabType::Left);
    }
}

void AnimatedTabs::SwitchToRight() {
    if (currentTab_ != TabType::Right) {
        currentTab_ = TabType::Right;
        PlaySelection(TabType::Right);
    }
}

Button* AnimatedTabs::ButtonOf(TabType type) const {
    return type == TabType::Left ? leftButton.Get() : rightButton.Get();
}

void AnimatedTabs::HandleTap(TabType type) {
    Button* button = ButtonOf(type);
    if (button == nullptr) {
        return;
    }
    // The current tab is tested before the lock, so a locked tab that is already open pops and
    // shows no message.
    if (currentTab_ == type) {
        Pop(*button);
        return;
    }
    const TabState& state = State(type);
    if (state.isLocked) {
        ShowMessage(*button, state.message);
        Bump(*button);
        return;
    }
    const Action& action = type == TabType::Left ? onLeftClick_ : onRightClick_;
    // The callback runs before currentTab_ changes, so CurrentTab() inside it still gives the tab
    // being left.
    if (action) {
        action();
    }
    currentTab_ = type;
    PlaySelection(type);
}

void AnimatedTabs::PlaySelection(TabType type) {
    const bool left = type == TabType::Left;
    // Each list has the selected sprite at 0, so the two indexes are always opposite: choosing
    // left takes left sprite 0 and right sprite 1.
    Paint(leftButton.Get(), leftButtonSprites, left ? 0 : 1, left ? kSelectedText : kOtherText);
    Paint(rightButton.Get(), rightButtonSprites, left ? 1 : 0, left ? kOtherText : kSelectedText);
    if (left) {
        ApplyLook(leftButton.Get(), kLeftSelected, false);
        ApplyLook(rightButton.Get(), kRightOther, true);
    } else {
        ApplyLook(leftButton.Get(), kLeftOther, true);
        ApplyLook(rightButton.Get(), kRightSelected, false);
    }
    if (Button* selected = ButtonOf(type)) {
        // Later siblings draw over earlier ones, which puts the selected tab in front where the
        // two overlap.
        selected->transform()->SetAsLastSibling();
    }
    // An empty sound event means a silent switch.
    if (sounds_ != nullptr && !sounds_->Events().tabSwitch.empty()) {
        sounds_->Play2D(sounds_->Events().tabSwitch);
    }
}

// Replays the selected tab's growth from 80 to 100.5. The left look serves both sides because the
// two selected looks share their heights; the position is not touched.
void AnimatedTabs::Pop(Button& button) const {
    if (engine::RectTransform* rect = button.GetRectTransform()) {
        StopTweens(*rect);
        Grow(*rect, kLeftSelected.height, kLeftSelected.grownHeight, kGrowDuration);
    }
}

// Ends at 81.8, the resting height of an unselected tab, so a locked tab is back at its normal
// size after the bump.
void AnimatedTabs::Bump(Button& button) const {
    if (engine::RectTransform* rect = button.GetRectTransform()) {
        StopTweens(*rect);
        Grow(*rect, 71.8f, 81.8f, kBumpDuration);
    }
}

// Without a key the locked tab only bumps. With one, the translated text opens at the button's
// position; a missing dialog or localization service is logged with the key.
void AnimatedTabs::ShowMessage(const Button& button, const std::string& key) const {
    if (key.empty()) {
        return;
    }
    auto* info = uiManager_ != nullptr ? uiManager_->GetDialog<InformationalDialog>() : nullptr;
    if (info == nullptr || localization_ == nullptr) {
        engine::log::Error("[AnimatedTabs] No InformationalDialog for " + key);
        return;
    }
    info->Show(button.transform()->Position(), localization_->GetLocalizedString(key),
               kMessageLifetime);
}

}  // namespace game
