#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/ShopGroupType.h"
#include "ui/core/Dialog.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class Button;
class ITimeService;
struct CounterTapDialogs;

// Tells how much of a currency is missing, once the server time is known (before that the
// prices it answers to cannot be trusted). The get button leaves for the currency's shop page,
// closing this dialog and the one it was opened over.
class ShortageDialog : public Dialog {
public:
    engine::Ref<engine::Text> missingAmount;
    engine::Ref<Button> getButton;
    engine::Ref<Button> closeButtonSecondary;

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITimeService& timeService, const CounterTapDialogs& screens);

    // Nothing happens before the server time has been received.
    void Open(int missing, Dialog* parent);

protected:
    explicit ShortageDialog(ShopGroupType shopPage) : shopPage_(shopPage) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGet();

    ShopGroupType shopPage_;
    ITimeService* timeService_ = nullptr;
    const CounterTapDialogs* screens_ = nullptr;
    engine::Ref<Dialog> parent_;
    engine::ScopedSubscription get_;
    engine::ScopedSubscription closeSecondary_;
};

// The coins a booster cannot be paid with.
class NotEnoughCoinsDialog final : public ShortageDialog {
public:
    NotEnoughCoinsDialog() : ShortageDialog(ShopGroupType::SoftCurrency) {}
    static void Describe(engine::Schema<NotEnoughCoinsDialog>& s);
};

// The gems a level skip, a booster, a resource offer or a progress skip cannot be paid with.
class NotEnoughGemsDialog final : public ShortageDialog {
public:
    NotEnoughGemsDialog() : ShortageDialog(ShopGroupType::HardCurrency) {}
    static void Describe(engine::Schema<NotEnoughGemsDialog>& s);
};

}  // namespace game
