/*
 * Listens to the enemy registry from construction on and, when a boss registers, moves the damage,
 * death and notice subscriptions over to it. From then on events drive the bar: the notice shows
 * the object and fills it, damage refreshes it and death hides it. When the followed boss
 * unregisters or a scene change starts, the subscriptions and the stored pointers are dropped
 * together.
 */
#include "expeditions/ui/BossWidget.h"

#include "combat/actors/ICombat.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/IEnemyRegistryService.h"
#include "config/records/EnemyConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/scenes/ISceneService.h"

namespace game {

void BossWidget::Describe(engine::Schema<BossWidget>& s) {
    s.Field("bossNameText", &BossWidget::bossNameText);
    s.Field("bossIcon", &BossWidget::bossIcon);
    s.Field("healthBar", &BossWidget::healthBar);
    s.Field("healthBarGhost", &BossWidget::healthBarGhost);
}

void BossWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BossWidget::Construct);
}

void BossWidget::Construct(ISceneService& sceneService, ILocalizationService& localizationService,
                           IEnemyFacade& enemyFacade) {
    localizationService_ = &localizationService;
    IEnemyRegistryService& registry = enemyFacade.Registry();
    registered_ =
        engine::ScopedSubscription(registry.OnEnemyRegistered(), [this](ActorEnemy& enemy) {
            // Ordinary enemies register here too; BossPartsOf gives them a null health, so they do
            // not displace the boss being followed.
            if (const BossParts boss = BossPartsOf(enemy); boss.health != nullptr) {
                Follow(boss);
            }
        });
    unregistered_ = engine::ScopedSubscription(registry.OnEnemyUnregistered(),
                                               [this](ActorEnemy& enemy) { Unfollow(&enemy); });
    sceneChange_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] {
        // The registry subscriptions go as well, so an enemy registered during the scene change
        // cannot start a new follow.
        Unsubscribe();
        registered_.Reset();
        unregistered_.Reset();
        sceneChange_.Reset();
    });
}

void BossWidget::Follow(const BossParts& boss) {
    // This must come before the assignment, because Unsubscribe also empties current_ and would
    // otherwise wipe the new boss's parts.
    Unsubscribe();
    current_ = boss;
    damaged_ = engine::ScopedSubscription(boss.health->OnDamageTaken(),
                                          [this](const DamageArgs&) { Refresh(); });
    died_ = engine::ScopedSubscription(
        boss.health->OnDeath(),
        [this](ActorView*, const DamageArgs&) { gameObject()->SetActive(false); });
    if (boss.combat != nullptr) {
        notified_ = engine::ScopedSubscription(boss.combat->OnNotified(), [this] { Appear(); });
    }
    icon_ = boss.config != nullptr ? boss.config->smallIcon : SpriteAddress();
}

void BossWidget::Unfollow(const ActorEnemy* actor) {
    // Another enemy leaving, such as a minion or an earlier boss, does not match the stored actor
    // and leaves the bar alone.
    if (current_.health != nullptr && actor == current_.actor) {
        Unsubscribe();
    }
}

void BossWidget::Appear() {
    gameObject()->SetActive(true);
    Refresh();
}

void BossWidget::Refresh() {
    const float ratio = BossHealthRatio(current_.health);
    if (engine::Text* name = bossNameText.Get(); name != nullptr && current_.config != nullptr) {
        name->SetText(localizationService_->GetLocalizedString(current_.config->uniqueName));
    }
    for (ProgressBar* bar : {healthBar.Get(), healthBarGhost.Get()}) {
        if (bar != nullptr) {
            bar->SetValue(ratio);
        }
    }
}

void BossWidget::Unsubscribe() {
    damaged_.Reset();
    died_.Reset();
    notified_.Reset();
    current_ = {};
}

}  // namespace game
