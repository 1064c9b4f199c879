/*
 * Delays an offer until the player has control, then shows it through the facade. The routine
 * takes a short path if input is already in use and otherwise waits through a fixed sequence of
 * conditions and pauses.
 */
#include "shop/offers/triggers/OfferShowWaits.h"

#include "engine/tasks/Waits.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/scenes/Scene.h"
#include "ui/input/IInputService.h"

namespace game {
namespace {

constexpr float kAlreadyPlayingSeconds = 2.5F;
constexpr float kSettleSeconds = 1.0F;

}  // namespace

engine::Routine ShowOfferWhenPlaying(IInputService& input, IOfferFacade& offers,
                                     OfferTypeId offer) {
    IInputService* in = &input;
    if (in->InputChanged() && in->Enabled()) {
        co_yield engine::WaitForSecondsRealtime(kAlreadyPlayingSeconds);
    } else {
        co_yield engine::WaitUntil([] { return Scene::IsReady(); });
        // With the scene ready, a first steer at 5 s and input already on, the offer shows at 7 s:
        // one pause after the steer and one after the input check.
        co_yield engine::WaitUntil([in] { return in->InputChanged(); });
        co_yield engine::WaitForSecondsRealtime(kSettleSeconds);
        co_yield engine::WaitUntil([in] { return in->Enabled(); });
        co_yield engine::WaitForSecondsRealtime(kSettleSeconds);
    }
    offers.ShowOffer(offer);
}

}  // namespace game
