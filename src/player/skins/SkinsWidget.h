#pragma once

#include "config/IConfigsService.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Button;
class ILocalizationService;
class IPlayerCoreFacade;
class ISkinsBattlepassFacade;
class ISkinsFacade;
class ProgressBar;
class SkinConfig;

// A skin of the skins battle pass in the grid: locked while its page is closed, its shard
// progress while it is not ready, ready or worn; a tap wears it or opens the pass on its page.
class SkinsWidget final : public Widget {
public:
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Image> resourceImage;
    engine::Ref<Button> button;
    engine::Ref<engine::GameObject> lockedGameObject;
    engine::Ref<engine::GameObject> equippedGameObject;
    engine::Ref<engine::GameObject> unlockedGameObject;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> displayNameText;

    static void Describe(engine::Schema<SkinsWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(ISkinsFacade& skinsFacade, IPlayerCoreFacade& playerCore, IUIManager& uiManager,
                   ILocalizationService& localizationService,
                   ISkinsBattlepassFacade& skinsBattlepass);

    void Setup(ConfigPtr<SkinConfig> skinConfig);
    const ConfigPtr<SkinConfig>& Skin() const { return skinConfig_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    void UpdateState();
    void UpdateProgress();
    engine::Task<void> Clicked();

    ConfigPtr<SkinConfig> skinConfig_;
    ISkinsFacade* skinsFacade_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    ISkinsBattlepassFacade* skinsBattlepass_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
