#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "persistence/records/ZombieNestsData.h"
#include "ui/core/Widget.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class IZombieNestsCoreFacade;
class PiggyBankOfferTimerWidget;

// A full bank's payout: with its bonus countdown while the limited offer runs, else the plain
// mutagen it pays.
class PiggyBankOfferRewardsWidget final : public Widget {
public:
    engine::Ref<engine::Text> mutagenAmountText;  // set in the template
    engine::Ref<engine::GameObject> mutagenPanel;
    engine::Ref<PiggyBankOfferTimerWidget> timerWidget;

    static void Describe(engine::Schema<PiggyBankOfferRewardsWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructNests(IZombieNestsCoreFacade& core);

    void Setup(const ZombieNestsPiggyBankData& piggyBank);
    void ShowLimitedOffer();
    void ShowExpiredOffer();

private:
    IZombieNestsCoreFacade* core_ = nullptr;
    ZombieNestsPiggyBankData piggyBank_;
};

}  // namespace game
