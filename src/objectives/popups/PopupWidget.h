#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"
#include "objectives/popups/PopupState.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class AvatarWidget;
class Button;
class IAssets;
class ICoroutineRunner;
class IConfigsService;
class ISceneService;

// Makes `child` a child of `parent` at its origin, unturned and unscaled.
void PlaceUnder(engine::Transform& child, engine::Transform& parent);

// The new-feature panel: a title, a text, an icon, the NPC portrait, a button and the rewards
// picture, each part optional in the template. A page without callback and button label closes
// itself after its duration in real time, never sooner than kMinimumDuration.
class PopupWidget : public Widget {
public:
    static constexpr int kMinimumDuration = 3;  // seconds

    engine::Ref<engine::Text> titleText;  // set in the template
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> primaryIcon;
    engine::Ref<engine::Transform> avatarHolder;
    engine::Ref<Button> button;
    engine::Ref<engine::Image> rewardsImage;

    static void Describe(engine::Schema<PopupWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, IAssets& assets, ICoroutineRunner& coroutineRunner,
                   IConfigsService& configsService);

    void ResetView();
    void Setup(const PopupState& state, std::function<void()> closeCallback);
    void Close();

    void AddCallback(std::function<void()> callback);
    void SetTitle(const std::string& text);
    void SetDescription(const std::string& text);
    void SetPrimaryIcon(const SpriteAddress& icon);
    void SetNPCIcon(const PopupAvatar& avatar);
    void SetButtonText(const std::string& text);
    void SetDisplayDuration(int seconds);
    void SetRewardsTypeSprite(bool active, SpeechBubbleNewFeatureType type);

    int Duration() const { return duration_; }
    bool AutoCloses() const { return enableAutoClose_; }
    const std::vector<engine::Ref<AvatarWidget>>& Avatars() const { return avatars_; }

protected:
    void OnDestroy() override;

private:
    AvatarWidget* TakeAvatar(const PopupAvatar& avatar);
    void Unsubscribe();
    void RemoveCallback();

    int duration_ = 1;
    bool enableAutoClose_ = true;
    std::vector<engine::Ref<AvatarWidget>> avatars_;
    std::function<void()> callback_;
    engine::SubscriptionId callbackSubscription_ = 0;
    std::function<void()> closeCallback_;
    engine::RoutineHandle autoClose_;
    ISceneService* sceneService_ = nullptr;
    IAssets* assets_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    engine::ScopedSubscription sceneChange_;
    engine::ScopedSubscription buttonClose_;
};

}  // namespace game
