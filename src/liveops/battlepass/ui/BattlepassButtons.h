#pragma once

#include <vector>

#include "config/records/BattlepassConfig.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "persistence/dialogs/ExpandableInternetButton.h"
#include "ui/core/Button.h"

namespace engine {
class AnimationPlayer;
class Text;
}  // namespace engine

namespace game {

class BattlepassPurchaseWidget;
class IBattlepassService;
class IChallenges;
class ILocalizationService;
class ISceneService;
class ITimeService;
class IUIManager;
class MapTypeProvider;
class ProgressBar;

// Whether the pass has something to claim, with a connection.
bool BattlepassNeedsAttention(IBattlepassService& pass, ITimeService& time);

// A paid tier's button on the pass: owned or for sale; a tap on a tier for sale opens its
// sheet.
class BattlepassPurchaseButton final : public Button {
public:
    engine::Ref<engine::Text> buySeasonText;
    // Plays while the tier is for sale.
    engine::ClipTransition idleClip;
    engine::Ref<engine::AnimationPlayer> idleAnimation;
    engine::Ref<BattlepassPurchaseWidget> battlepassPurchaseWidget;

    static void Describe(engine::Schema<BattlepassPurchaseButton>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IBattlepassService& pass, ILocalizationService& localization,
                   IUIManager& uiManager, ISceneService& scenes);

    void Setup(BattlepassType type);
    void UpdateView();
    void ClickPerformed() override;
    BattlepassType Type() const { return type_; }

protected:
    void OnEnable() override;

private:
    IBattlepassService* pass_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    BattlepassType type_ = BattlepassType::Premium;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

// The pass's HUD button: shown in the hubs and the tutorial zone while the pass and the
// challenges are on; its bar follows the level, its dot what can be claimed; a tap opens the
// pass, with a connection.
class BattlepassButton final : public ExpandableInternetButton {
public:
    engine::Ref<engine::Text> seasonText;  // optional
    engine::Ref<engine::GameObject> notificationObject;
    engine::Ref<ProgressBar> progress;  // optional

    static void Describe(engine::Schema<BattlepassButton>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(MapTypeProvider& mapType, IBattlepassService& pass, IChallenges& challenges,
                   ITimeService& time, IUIManager& uiManager);

    void Setup();
    void CheckShowState();
    void UpdateView() override;
    void UpdateProgress();
    void UpdateNotification();
    void ClickPerformed() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    MapTypeProvider* mapType_ = nullptr;
    IBattlepassService* pass_ = nullptr;
    IChallenges* challenges_ = nullptr;
    ITimeService* time_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    engine::ScopedSubscription dialogClosed_;
};

// The challenge screen's way to the pass.
class BattlepassChallengeButton final : public Button {
public:
    engine::Ref<engine::Text> seasonText;
    engine::Ref<engine::GameObject> notificationObject;

    static void Describe(engine::Schema<BattlepassChallengeButton>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(MapTypeProvider& mapType, IBattlepassService& pass, IChallenges& challenges,
                   ITimeService& time, IUIManager& uiManager);

    void Setup();
    void CheckShowState();
    void UpdateNotification();
    void ClickPerformed() override;

protected:
    void OnEnable() override;

private:
    MapTypeProvider* mapType_ = nullptr;
    IBattlepassService* pass_ = nullptr;
    IChallenges* challenges_ = nullptr;
    ITimeService* time_ = nullptr;
    IUIManager* uiManager_ = nullptr;
};

}  // namespace game
