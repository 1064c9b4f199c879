#pragma once

#include <string>

#include "config/records/SpriteAddress.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Widget.h"

namespace game {

class ActorEnemy;
class EnemyConfig2;
class IActorHealth;
class IEnemyFacade;
class IExpeditionProgress;
class ILocalizationService;

// The boss part of the result: defeated or not, the health it had left, its name and portrait.
// It remembers the last boss registered; a boss gone before the result keeps the health it
// had when it went.
class ExpeditionBossFightResultWidget final : public Widget {
public:
    engine::Ref<engine::GameObject> bossDefeated;
    engine::Ref<engine::GameObject> bossUndefeated;
    engine::Ref<ProgressBar> bossHealthbar;
    engine::Ref<engine::Text> encounterName;
    engine::Ref<engine::Text> bossNameText;

    static void Describe(engine::Schema<ExpeditionBossFightResultWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(ILocalizationService& localizationService,
                   IExpeditionProgress& expeditionProgress, IEnemyFacade& enemyFacade);

    void Cache(const ActorEnemy* actor, IActorHealth* health, const EnemyConfig2* config);
    void Forget(const ActorEnemy* actor);
    void Setup();
    const SpriteAddress& ShownIcon() const { return icon_; }

private:
    ILocalizationService* localizationService_ = nullptr;
    IExpeditionProgress* expeditionProgress_ = nullptr;
    const ActorEnemy* cachedActor_ = nullptr;
    IActorHealth* cachedHealth_ = nullptr;
    const EnemyConfig2* cachedConfig_ = nullptr;
    float lastRatio_ = 0.0F;
    SpriteAddress icon_;
    engine::ScopedSubscription registered_;
    engine::ScopedSubscription unregistered_;
};

}  // namespace game
