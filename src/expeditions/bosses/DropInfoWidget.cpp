/*
 * Fills the drop information popup for one level card and lets it grow out of that card's button.
 * Show gathers the level, the player's stats and the balance, has DropInfoTexts::Compute make the
 * strings, writes them and then places and animates the popup. Construct must have run first,
 * because Show uses the services without a null check.
 */
#include "expeditions/bosses/DropInfoWidget.h"

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/bosses/DropInfoTexts.h"
#include "expeditions/map/ShowObject.h"
#include "expeditions/map/levels/ExpeditionZoneLevelWidget.h"
#include "foundation/contracts/player/PlayerStatTypeId.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerStats.h"
#include "ui/core/Button.h"

namespace game {

void DropInfoWidget::Describe(engine::Schema<DropInfoWidget>& s) {
    s.Field("popup", &DropInfoWidget::popup);
    s.Field("mainValueText", &DropInfoWidget::mainValueText);
    s.Field("coinValueText", &DropInfoWidget::coinValueText);
    s.Field("commonValueText", &DropInfoWidget::commonValueText);
    s.Field("fineValueText", &DropInfoWidget::fineValueText);
    s.Field("greatValueText", &DropInfoWidget::greatValueText);
    s.Field("perkValueText", &DropInfoWidget::perkValueText);
    s.Field("showDuration", &DropInfoWidget::showDuration);
}

void DropInfoWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DropInfoWidget::Construct);
}

void DropInfoWidget::Construct(IConfigsService& configs, IZonesFacade& zonesFacade,
                               IPlayerCoreFacade& playerCore) {
    configs_ = &configs;
    zonesFacade_ = &zonesFacade;
    playerCore_ = &playerCore;
}

void DropInfoWidget::Show(ExpeditionZoneLevelWidget& levelWidget, int enemyKills) {
    // Leaves before anything changes, so an inactive widget keeps its popup and remembered card as
    // they were.
    if (!gameObject()->ActiveInHierarchy()) {
        return;
    }
    // Hidden while the content is replaced and activated again only after it has moved, so the old
    // values don't appear at the new place.
    SetShown(popup, false);
    cachedWidget_ = &levelWidget;
    const bool boss = levelWidget.GetExpeditionType() == ExpeditionType::BossFight;
    // Boss fights go by the player's overall progress, since the chances are looked up by level
    // number; other cards use their own.
    const int level =
        boss ? zonesFacade_->GetCompletedLevelsAmount() : levelWidget.ExpeditionGameLevel();
    const IPlayerStats& stats = playerCore_->Stats();
    const RemoteGameConfig& remote = configs_->RemoteGameConfig();
    const DropInfoTexts texts = DropInfoTexts::Compute(
        remote.bonusBalance, remote.expeditionBalance,
        {stats.GetStat(PlayerStatTypeId::ItemFind), stats.GetStat(PlayerStatTypeId::KillCoins)},
        boss, level, enemyKills);
    // Texts that are not assigned are passed over, and the remaining values are still written.
    const auto write = [](const engine::Ref<engine::Text>& text, const std::string& value) {
        if (engine::Text* target = text.Get()) {
            target->SetText(value);
        }
    };
    write(mainValueText, texts.main);
    write(coinValueText, texts.coins);
    write(commonValueText, texts.common);
    write(fineValueText, texts.fine);
    write(greatValueText, texts.great);
    write(perkValueText, texts.perk);
    if (engine::GameObject* shown = popup.Get()) {
        Button* anchor = levelWidget.dropInfoButton.Get();
        // A card without an info button still gets its popup, placed at the card itself.
        shown->transform()->SetPosition(anchor != nullptr ? anchor->transform()->Position()
                                                          : levelWidget.transform()->Position());
        shown->SetActive(true);
        engine::Transform& grown = *shown->transform();
        // A growth left from an earlier Show may still be running on this transform. It has to end
        // before the scale is reset, or two tweens would write the same scale.
        engine::TweenManager::Current().KillTarget(&grown);
        grown.SetLocalScale(engine::Vector3::zero);
        // The OutBack curve goes slightly past full size before settling at one.
        engine::DoScale(grown, engine::Vector3::one, showDuration)
            .SetEase(engine::Ease::OutBack)
            .SetUpdate(true);
    }
}

}  // namespace game
