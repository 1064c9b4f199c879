#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/nests/IMutagenBurstTarget.h"
#include "ui/core/Button.h"

namespace game {

class IOfferFacade;
class ISkinsBattlepass;
class UIManagerProvider;

// The pass's button on the zombie-nests map: a dot while a level reward can be claimed,
// checked again whenever the pass closes; a tap opens the pass on its default page.
class SkinsBattlepassOpenButton final : public Button, public IMutagenBurstTarget {
public:
    engine::Ref<engine::GameObject> notification;

    static void Describe(engine::Schema<SkinsBattlepassOpenButton>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(UIManagerProvider& uiManagerProvider, ISkinsBattlepass& skinsBattlepass);

    void UpdateNotification();
    void ClickPerformed() override;
    // A pop for each mutagen icon the nests map flies to it.
    void OnCollectedMutagen() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    UIManagerProvider* uiManagerProvider_ = nullptr;
    ISkinsBattlepass* pass_ = nullptr;
    engine::ScopedSubscription dialogClosed_;
};

// The page's premium offer: while enabled a tap shows the pass's offer.
class SkinsBattlepassOfferButton final : public Button {
public:
    static void Describe(engine::Schema<SkinsBattlepassOfferButton>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IOfferFacade& offerFacade);

    void SetEnabled(bool value) { isEnabled_ = value; }
    bool IsEnabled() const { return isEnabled_; }
    void ClickPerformed() override;

private:
    IOfferFacade* offerFacade_ = nullptr;
    bool isEnabled_ = false;
};

}  // namespace game
