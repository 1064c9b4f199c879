/*
 * Declares a pooled boss portrait whose scene references are public fields and whose shown state
 * is private. A Setup overload records the icon address and enemy type, which the getters then
 * report to the owner. The overload taking a zone names the portrait by that zone, while the one
 * taking a callback names it by the boss and keeps the callback for presses.
 */
#pragma once

#include <functional>
#include <memory>

#include "config/balance/EnemyType.h"
#include "config/records/SpriteAddress.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "ui/core/Button.h"
#include "ui/core/Widget.h"

namespace game {

class EnemyConfig2;
class ILocalizationService;
class IZonesFacade;

// A boss portrait with its name, pooled: the difficulty dialog names it by its zone, the boss
// selector by the boss and makes it a button.
class BossAvatarWidget final : public Widget {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> completedIcon;
    engine::Ref<engine::GameObject> inProgressIcon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<Button> button;  // optional

    static void Describe(engine::Schema<BossAvatarWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    // Only the addresses of both services are kept, so they must outlive the widget.
    void Construct(ILocalizationService& localization, IZonesFacade& zonesFacade);

    void Setup(const EnemyConfig2& enemyConfig, ExpeditionZoneName zoneName);
    void Setup(const EnemyConfig2& enemyConfig, std::function<void()> onClick);
    void SetCompleted(bool value);

    EnemyType GetEnemyType() const { return enemyType_; }
    // Gives a reference into the widget, so a later Setup changes what it refers to.
    const SpriteAddress& ShownIcon() const { return icon_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowIcon(const EnemyConfig2& enemyConfig);

    ILocalizationService* localization_ = nullptr;
    IZonesFacade* zonesFacade_ = nullptr;
    EnemyType enemyType_{};
    SpriteAddress icon_;
    // Empty until the callback overload of Setup runs; a press while it is empty does nothing.
    std::function<void()> onClick_;
    // Replaced on each enable and emptied on disable, so at most one press subscription is held.
    engine::ScopedSubscription pressed_;
};

}  // namespace game
