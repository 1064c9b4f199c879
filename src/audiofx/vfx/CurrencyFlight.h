#pragma once

#include "audiofx/vfx/ParticleFlight.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/audiofx/ICurrencyFlight.h"

namespace game {

class IUIManager;

// A pooled flight of one currency's icons. The scene's service instance sits in no pool and
// never flies itself: it finds the target counter and takes a pooled flight of the type.
class CurrencyFlight final : public ParticleFlight, public ICurrencyFlight {
public:
    using Callback = ParticleFlight::Callback;

    static constexpr int kExtraIcons = 15;

    using Contracts = engine::Contracts<ICurrencyFlight>;

    CurrencyType type = CurrencyType::SoftCurrency;  // set in the template

    static void Describe(engine::Schema<CurrencyFlight>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IUIManager& uiManager);

    // round-half-even(normalizedCount x 100) + 15.
    static int IconsFor(float normalizedCount);

    void Show(const engine::Vector3& spawnPosition, CurrencyType type, float normalizedCount,
              Callback onImpact, Callback onEnd, const std::string& spawnSound,
              const std::string& countSound) override;
    void Show(const engine::Vector3& spawnPosition, CurrencyType type, int amount,
              Callback onFirstImpact, Callback onImpact, Callback onEnd) override;

private:
    IUIManager* uiManager_ = nullptr;
};

}  // namespace game
