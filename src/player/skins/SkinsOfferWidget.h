#pragma once

#include <vector>

#include "engine/animation/ClipTransition.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "ui/core/Widget.h"

namespace engine {
class AnimationPlayer;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Button;
class IAnalyticsService;
class ILocalizationService;
class ISkinsBattlepassFacade;
class ISkinsFacade;
class IUiPool;
class SkinPreview;
enum class SkinTypeId : int;

// The shop's offer of the skins the player can work towards: each skin's animated model, name,
// description and colours in turn, and a button to the skins battle pass on that skin's page.
class SkinsOfferWidget final : public Widget {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<Button> openBattlePassDialogButton;
    engine::Ref<engine::Transform> previewParent;
    engine::Ref<engine::AnimationPlayer> animancer;
    engine::ClipTransition openWidget;
    engine::ClipTransition closeWidget;
    // Skins battle pass curtains.
    engine::Ref<Widget> leftCurtain;
    engine::Ref<Widget> rightCurtain;
    float transitionDelay = 3.0F;
    float curtainTransitionDuration = 0.3F;

    static void Describe(engine::Schema<SkinsOfferWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(ISkinsBattlepassFacade& skinsBattlepassFacade,
                   ILocalizationService& localizationService, ISkinsFacade& skinsFacade,
                   IAnalyticsService& analyticsService, IUIManager& uiManager, IUiPool& uiPool);

    void OnDialogOpen() override;
    void OnDialogClose() override;

    // The previews taken for this opening, in offer order; a skin without one is left out.
    const std::vector<engine::Ref<SkinPreview>>& SkinPreviews() const { return skinPreviews_; }
    // The skin shown now; Unknown when none is.
    SkinTypeId ShownSkin() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<void> Setup();
    void ShowCurrentSkin(float curtainDuration);
    // Moves the offer on to the next skin that has a preview; false when none has.
    bool MoveToSkinWithPreview(bool roll);
    SkinPreview* PreviewOf(SkinTypeId skin) const;
    engine::Task<void> Cycle(engine::CancellationToken token);
    engine::Task<void> PlayAndWait(const engine::ClipTransition& clip,
                                   engine::CancellationToken token);
    engine::Task<void> OpenBattlepass();

    ISkinsBattlepassFacade* skinsBattlepassFacade_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    ISkinsFacade* skinsFacade_ = nullptr;
    IAnalyticsService* analyticsService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IUiPool* uiPool_ = nullptr;
    std::vector<engine::Ref<SkinPreview>> skinPreviews_;
    std::vector<SkinTypeId> previewSkins_;
    engine::CancellationTokenSource skinOfferCts_;
    engine::SubscriptionId buttonSubscription_ = 0;
    engine::Ref<Button> subscribedButton_;
    int setupRun_ = 0;
};

}  // namespace game
