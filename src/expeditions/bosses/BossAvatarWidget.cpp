/*
 * Fills a boss portrait from an enemy configuration and passes button presses on to a stored
 * callback. Both Setup overloads go through ShowIcon, then differ in the name they write: the
 * zone's or the boss's own. Construct has to run before either Setup, since the localization
 * service comes from it. The press subscription lasts only from OnEnable to OnDisable.
 */
#include "expeditions/bosses/BossAvatarWidget.h"

#include "config/records/EnemyConfigs.h"
#include "config/records/ExpeditionConfigs.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/ShowObject.h"
#include "foundation/contracts/config/ILocalizationService.h"

namespace game {

void BossAvatarWidget::Describe(engine::Schema<BossAvatarWidget>& s) {
    s.Field("icon", &BossAvatarWidget::icon);
    s.Field("completedIcon", &BossAvatarWidget::completedIcon);
    s.Field("inProgressIcon", &BossAvatarWidget::inProgressIcon);
    s.Field("nameText", &BossAvatarWidget::nameText);
    s.Field("button", &BossAvatarWidget::button);
}

void BossAvatarWidget::InjectFrom(engine::IInstantiator& instantiator) {
    // The base class is injected first, then this class's own Construct receives its services.
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BossAvatarWidget::Construct);
}

void BossAvatarWidget::Construct(ILocalizationService& localization, IZonesFacade& zonesFacade) {
    localization_ = &localization;
    zonesFacade_ = &zonesFacade;
}

void BossAvatarWidget::ShowIcon(const EnemyConfig2& enemyConfig) {
    icon_ = enemyConfig.smallIcon;
    enemyType_ = enemyConfig.enemyType;
}

void BossAvatarWidget::Setup(const EnemyConfig2& enemyConfig, ExpeditionZoneName zoneName) {
    ShowIcon(enemyConfig);
    const auto zone = zonesFacade_ != nullptr ? zonesFacade_->GetZoneConfig(zoneName) : nullptr;
    // Without a facade, a zone configuration or a text element the name is left as it was; the
    // icon and enemy type have already changed by then.
    if (engine::Text* text = nameText.Get(); text != nullptr && zone != nullptr) {
        text->SetText(localization_->GetLocalizedString(zone->DisplayName));
    }
}

void BossAvatarWidget::Setup(const EnemyConfig2& enemyConfig, std::function<void()> onClick) {
    onClick_ = std::move(onClick);
    ShowIcon(enemyConfig);
    if (engine::Text* text = nameText.Get()) {
        text->SetText(localization_->GetLocalizedString(enemyConfig.uniqueName));
    }
}

void BossAvatarWidget::SetCompleted(bool value) {
    // The two icons are opposites: true shows the completed one and hides the other, false the
    // reverse.
    SetShown(completedIcon, value);
    SetShown(inProgressIcon, !value);
}

void BossAvatarWidget::OnEnable() {
    if (Button* pressed = button.Get()) {
        // The callback is looked up at press time, so Setup may supply or replace it after the
        // widget was enabled. The lambda holds this widget's pointer, which is why the
        // subscription must not outlive it.
        pressed_ = engine::ScopedSubscription(pressed->OnClick, [this] {
            if (onClick_) {
                onClick_();
            }
        });
    }
}

void BossAvatarWidget::OnDisable() {
    pressed_ = {};
}

}  // namespace game
