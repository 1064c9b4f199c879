#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"
#include "ui/core/Widget.h"

namespace game {

class ExpeditionBossTokensAnimation;
class IBossFacade;
class ICheckpointService;
class IConfigsService;
class IFeatureUnlocks;
class IInventory;
class ILocalizationService;
class ISaveDataService;
class ISceneService;

// The map's boss-token counter: tokens held against the limit and, below the limit, the time to
// the next free token. The first opening after the boss unlock grants a full set once and plays
// the introduction until it completes.
class ExpeditionBossTokensWidget final : public Widget {
public:
    static constexpr const char* kFirstBossTokensGranted = "FIRST_BOSS_TOKENS_GRANTED";
    static constexpr const char* kGrantSource = "first_boss_unlocked";

    engine::Ref<engine::GameObject> timerHolder;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Text> timerText;

    static void Describe(engine::Schema<ExpeditionBossTokensWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(IBossFacade& bossFacade, IConfigsService& configs, IInventory& inventory,
                   ILocalizationService& localization, ISceneService& sceneService,
                   ICheckpointService& checkpoints, IFeatureUnlocks& featureUnlocks,
                   ISaveDataService& saves);

    void OnDialogOpen() override;
    void Process() override;
    void RefreshBossTickets();

    static std::string CounterText(int tokens, int limit);

protected:
    void Awake() override;

private:
    int Tokens();
    int Limit();
    void RefreshText();

    IBossFacade* bossFacade_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IInventory* inventory_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    ICheckpointService* checkpoints_ = nullptr;
    IFeatureUnlocks* featureUnlocks_ = nullptr;
    ISaveDataService* saves_ = nullptr;
    ExpeditionBossTokensAnimation* bossTokensAnimation_ = nullptr;
    engine::ScopedSubscription inventoryChanged_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
