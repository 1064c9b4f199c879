#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "ui/controls/TabState.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
}

namespace game {

class Button;
class ILocalizationService;
class ISceneService;

// Two tab buttons that switch a dialog between two pages. The current tab is drawn taller, in
// front and with white text; a locked tab bumps and shows its message instead of switching.
// The owning dialog says what a switch does.
class AnimatedTabs final : public Widget {
public:
    using Action = std::function<void()>;

    // Set in the scene or template; sprite 0 is a tab's selected look, sprite 1 its other look.
    engine::Ref<Button> leftButton;
    engine::Ref<Button> rightButton;
    engine::Ref<engine::Image> rightLock;
    engine::Ref<engine::Image> leftLock;
    engine::Ref<engine::Image> rightNotification;
    engine::Ref<engine::Image> leftNotification;
    std::vector<engine::AssetRef<engine::Sprite>> rightButtonSprites;
    std::vector<engine::AssetRef<engine::Sprite>> leftButtonSprites;

    static void Describe(engine::Schema<AnimatedTabs>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, ISounds& sounds, ILocalizationService& localization,
                   IUIManager& uiManager);

    void Setup(Action onRightClick, Action onLeftClick);
    void SetLocked(TabType type, bool value, const std::string& message);
    void ShowNotification(TabType type, bool value);
    // Switch without a callback or a lock test.
    void SwitchToLeft();
    void SwitchToRight();

    TabType CurrentTab() const { return currentTab_; }
    const TabState& State(TabType type) const;

private:
    void HandleTap(TabType type);
    void PlaySelection(TabType type);
    void Pop(Button& button) const;
    void Bump(Button& button) const;
    void ShowMessage(const Button& button, const std::string& key) const;
    Button* ButtonOf(TabType type) const;
    void Unsubscribe();

    TabType currentTab_ = TabType::Left;
    std::map<TabType, TabState> tabs_;
    Action onRightClick_;
    Action onLeftClick_;
    ISounds* sounds_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    engine::ScopedSubscription leftTap_;
    engine::ScopedSubscription rightTap_;
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game
