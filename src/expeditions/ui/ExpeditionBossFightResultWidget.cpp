/*
 * Remembers the most recently registered boss so that the result can still describe it after the
 * enemy has gone. Registry events feed Cache and Forget, and Setup later turns the remembered
 * values into the bar, the defeated or undefeated object, the name and the icon. The health is
 * read live while the boss is registered and from a saved ratio afterwards.
 */
#include "expeditions/ui/ExpeditionBossFightResultWidget.h"

#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/IEnemyRegistryService.h"
#include "config/records/EnemyConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "expeditions/progress/IExpeditionProgress.h"
#include "expeditions/ui/BossHealth.h"
#include "foundation/contracts/config/ILocalizationService.h"

namespace game {

void ExpeditionBossFightResultWidget::Describe(engine::Schema<ExpeditionBossFightResultWidget>& s) {
    s.Field("bossDefeated", &ExpeditionBossFightResultWidget::bossDefeated);
    s.Field("bossUndefeated", &ExpeditionBossFightResultWidget::bossUndefeated);
    s.Field("bossHealthbar", &ExpeditionBossFightResultWidget::bossHealthbar);
    s.Field("encounterName", &ExpeditionBossFightResultWidget::encounterName);
    s.Field("bossNameText", &ExpeditionBossFightResultWidget::bossNameText);
}

void ExpeditionBossFightResultWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpeditionBossFightResultWidget::Construct);
}

void ExpeditionBossFightResultWidget::Construct(ILocalizationService& localizationService,
                                                IExpeditionProgress& expeditionProgress,
                                                IEnemyFacade& enemyFacade) {
    localizationService_ = &localizationService;
    expeditionProgress_ = &expeditionProgress;
    IEnemyRegistryService& registry = enemyFacade.Registry();
    registered_ =
        engine::ScopedSubscription(registry.OnEnemyRegistered(), [this](ActorEnemy& enemy) {
            // Enemies that are not bosses come back with a null health and leave the remembered
            // boss untouched.
            if (const BossParts boss = BossPartsOf(enemy); boss.health != nullptr) {
                Cache(boss.actor, boss.health, boss.config);
            }
        });
    unregistered_ = engine::ScopedSubscription(registry.OnEnemyUnregistered(),
                                               [this](ActorEnemy& enemy) { Forget(&enemy); });
}

void ExpeditionBossFightResultWidget::Cache(const ActorEnemy* actor, IActorHealth* health,
                                            const EnemyConfig2* config) {
    cachedActor_ = actor;
    cachedHealth_ = health;
    cachedConfig_ = config;
}

void ExpeditionBossFightResultWidget::Forget(const ActorEnemy* actor) {
    // The health pointer doubles as the sign that the boss is still registered, so a repeated call
    // cannot overwrite the saved ratio.
    if (cachedHealth_ != nullptr && actor == cachedActor_) {
        // The ratio has to be taken before the pointer is dropped. A boss leaving with 30 of 120
        // health is later shown at 0.25. The configuration is kept, as Setup still needs it for
        // the name and icon.
        lastRatio_ = BossHealthRatio(cachedHealth_);
        cachedHealth_ = nullptr;
    }
}

void ExpeditionBossFightResultWidget::Setup() {
    // If no boss was ever registered, this is the initial 0.
    const float ratio = cachedHealth_ != nullptr ? BossHealthRatio(cachedHealth_) : lastRatio_;
    if (ProgressBar* bar = bossHealthbar.Get()) {
        bar->DirectValue(ratio);
    }
    // Victory is decided by the expedition's progress, not by the boss's health; without a
    // progress service the boss counts as undefeated.
    const bool defeated =
        expeditionProgress_ != nullptr && expeditionProgress_->IsExpeditionCompleted();
    if (engine::GameObject* shown = bossDefeated.Get()) {
        shown->SetActive(defeated);
    }
    if (engine::GameObject* shown = bossUndefeated.Get()) {
        shown->SetActive(!defeated);
    }
    // With no boss remembered, the texts and the icon stay as they were.
    if (cachedConfig_ == nullptr) {
        return;
    }
    icon_ = cachedConfig_->smallIcon;
    const std::string name = localizationService_->GetLocalizedString(cachedConfig_->uniqueName);
    for (engine::Text* text : {encounterName.Get(), bossNameText.Get()}) {
        if (text != nullptr) {
            text->SetText(name);
        }
    }
}

}  // namespace game
