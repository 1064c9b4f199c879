#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "persistence/records/ZombieNestsData.h"
#include "ui/controls/SnapScrollView.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class IConfigsService;
class IZombieNestsCoreFacade;
class ProgressBar;

// One piggy bank's card in the offer's carousel: its fill, full and new labels, and the
// limited-offer label while that offer runs.
class PiggyBankWidget final : public SnapScrollWidget, public engine::IInjectable {
public:
    engine::Ref<engine::Text> bonusPercentText;  // set in the template
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::GameObject> progressBarHolder;
    engine::Ref<engine::GameObject> fullLabel;
    engine::Ref<engine::GameObject> newLabel;
    engine::Ref<engine::GameObject> limitedOfferLabel;
    engine::Ref<engine::GameObject> piggyBankIcon;
    engine::Ref<engine::GameObject> fullPiggyBankIcon;

    static void Describe(engine::Schema<PiggyBankWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IZombieNestsCoreFacade& core, IConfigsService& configs);

    void Setup(const ZombieNestsPiggyBankData& piggyBank);
    void EnableNewLabel(bool enabled);
    const ZombieNestsPiggyBankData& Data() const { return data_; }

protected:
    void Update() override;

private:
    IZombieNestsCoreFacade* core_ = nullptr;
    IConfigsService* configs_ = nullptr;
    ZombieNestsPiggyBankData data_;
};

}  // namespace game
