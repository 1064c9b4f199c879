/*
 * Fills a panel with the three sources that add up to the item find, and opens it from a button. A
 * tap on ScavengersTooltip passes its own transform to Show, which starts the animation and then
 * writes the current numbers. They are read once per Show, so an open panel does not follow later
 * changes.
 */
#include "hub/scavengers/ScavengersInfoWidget.h"

#include "config/IConfigsService.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "expeditions/IZonesFacade.h"
#include "hub/scavengers/IScavengersBalanceCalculator.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {

void ScavengersInfoWidget::Describe(engine::Schema<ScavengersInfoWidget>& s) {
    s.Base<InfoWidget>();
    s.Field("expeditionProgressText", &ScavengersInfoWidget::expeditionProgressText);
    s.Field("itemFindText", &ScavengersInfoWidget::itemFindText);
    s.Field("tentLevelText", &ScavengersInfoWidget::tentLevelText);
}

void ScavengersInfoWidget::InjectFrom(engine::IInstantiator& instantiator) {
    // The base class has injections of its own, which this override would otherwise drop.
    InfoWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ScavengersInfoWidget::Construct);
}

void ScavengersInfoWidget::Construct(IScavengersFacade& scavengers, IConfigsService& configsService,
                                     IZonesFacade& zonesFacade, IPlayerCoreFacade& playerCore) {
    scavengers_ = &scavengers;
    configsService_ = &configsService;
    zonesFacade_ = &zonesFacade;
    playerCore_ = &playerCore;
}

void ScavengersInfoWidget::Show(engine::Transform& target) {
    AnimateShow(target);
    // Construct sets all four pointers together, so testing one covers the rest. Before injection
    // the panel still appears, with its texts untouched.
    if (configsService_ == nullptr) {
        return;
    }
    // The count of completed levels is not shown itself; the bonus balance converts it into item
    // find first.
    WriteSummand(expeditionProgressText,
                 configsService_->RemoteGameConfig().bonusBalance.GetExpeditionItemFind(
                     zonesFacade_->GetCompletedLevelsAmount()));
    WriteSummand(itemFindText, playerCore_->Stats().GetStat(PlayerStatTypeId::ItemFind));
    WriteSummand(tentLevelText, scavengers_->Calculator().GetScavengersUpgradeItemFind());
}

void ScavengersTooltip::Describe(engine::Schema<ScavengersTooltip>& s) {
    s.Base<Button>();
    s.Field("scavengersInfoWidget", &ScavengersTooltip::scavengersInfoWidget);
}

void ScavengersTooltip::ClickPerformed() {
    Button::ClickPerformed();
    // The panel ref may be empty, in which case the tap has only the base button's effect.
    if (ScavengersInfoWidget* panel = scavengersInfoWidget.Get()) {
        panel->Show(*transform());
    }
}

}  // namespace game
