/*
 * Declares a widget that borrows one boss's parts at a time. Its subscriptions form two sets: one
 * watches for bosses and scene changes, the other watches the current boss and is replaced with
 * it.
 */
#pragma once

#include "config/records/SpriteAddress.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "expeditions/ui/BossHealth.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Widget.h"

namespace game {

class IEnemyFacade;
class ILocalizationService;
class ISceneService;

// The HUD's boss health bar: hidden until the boss first notices the player, then following
// its health; gone when it dies. It follows the last boss registered.
class BossWidget final : public Widget {
public:
    engine::Ref<engine::Text> bossNameText;
    engine::Ref<engine::Image> bossIcon;
    engine::Ref<ProgressBar> healthBar;
    engine::Ref<ProgressBar> healthBarGhost;

    static void Describe(engine::Schema<BossWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(ISceneService& sceneService, ILocalizationService& localizationService,
                   IEnemyFacade& enemyFacade);

    void Follow(const BossParts& boss);
    void Unfollow(const ActorEnemy* actor);
    // The icon outlives the boss: unfollowing leaves it in place and the next Follow overwrites
    // it.
    const SpriteAddress& ShownIcon() const { return icon_; }

private:
    void Appear();
    void Refresh();
    void Unsubscribe();

    ILocalizationService* localizationService_ = nullptr;
    // Not owned. It is cleared together with the boss subscriptions, and a null health means that
    // no boss is followed.
    BossParts current_;
    SpriteAddress icon_;
    // This and the next two last from Construct until a scene change starts.
    engine::ScopedSubscription registered_;
    engine::ScopedSubscription unregistered_;
    engine::ScopedSubscription sceneChange_;
    engine::ScopedSubscription damaged_;
    engine::ScopedSubscription died_;
    engine::ScopedSubscription notified_;
};

}  // namespace game
