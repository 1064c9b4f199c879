#pragma once

#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "persistence/records/ZombieNestsData.h"
#include "ui/core/Widget.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class IConfigsService;
class ILocalizationService;
class IZombieNestsCoreFacade;

// A full bank's payout while its limited offer runs: the bonus share, the mutagen, the bonus
// and the time left, counted down every frame.
class PiggyBankOfferTimerWidget final : public Widget {
public:
    engine::Ref<engine::Text> bonusPercentText;  // set in the template
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> bonusMutagenAmountText;
    engine::Ref<engine::Text> mutagenAmountText;

    static void Describe(engine::Schema<PiggyBankOfferTimerWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructOffer(IConfigsService& configs, ILocalizationService& localization,
                        IZombieNestsCoreFacade& core);

    void Setup(const ZombieNestsPiggyBankData& piggyBank);
    void Process() override;

    // "+15%" for 0.15: six significant digits hide the single-precision error.
    static std::string BonusPercent(float share);

protected:
    void OnDisable() override;

private:
    IConfigsService* configs_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IZombieNestsCoreFacade* core_ = nullptr;
    std::optional<ZombieNestsPiggyBankData> piggyBank_;
};

}  // namespace game
