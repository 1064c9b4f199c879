#pragma once

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/frame/IUpdatable.h"
#include "ui/core/Widget.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;
class IOfferServices;

// A limited offer's time left, rewritten every tick; a run out or unstarted offer reads the
// formatter's zero text.
class OfferTimerWidget final : public Widget, public IUpdatable {
public:
    engine::Ref<engine::Text> timerText;  // set in the template

    static void Describe(engine::Schema<OfferTimerWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IOfferServices& offerFacade, ILocalizationService& localizationService);

    void Setup(OfferTypeId typeId);
    void Tick() override { UpdateTimer(); }

private:
    void UpdateTimer();

    IOfferServices* offerFacade_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    OfferTypeId typeId_ = OfferTypeId::Unknown;
};

}  // namespace game
