#pragma once

#include <array>
#include <memory>

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "liveops/challenges/handlers/IChallengeHandler.h"

namespace game {

class InstantiatorProvider;

// Marker of the challenge handlers' owner.
class IChallengeFactory {
public:
    virtual ~IChallengeFactory() = default;
};

// Makes the five handlers once, through the project's instantiator; they stay subscribed for
// the whole run, and disposal disposes the two that hold store subscriptions.
class ChallengeFactory final : public IChallengeFactory, public engine::IDisposable {
public:
    using Deps = engine::Deps<InstantiatorProvider>;
    using Contracts = engine::Contracts<IChallengeFactory, engine::IDisposable>;

    explicit ChallengeFactory(InstantiatorProvider& instantiatorProvider);
    ~ChallengeFactory() override;
    ChallengeFactory(const ChallengeFactory&) = delete;
    ChallengeFactory& operator=(const ChallengeFactory&) = delete;

    const std::array<std::unique_ptr<IChallengeHandler>, 5>& Handlers() const { return handlers_; }
    void Dispose() override;

private:
    template <typename T>
    std::unique_ptr<IChallengeHandler> Create();
    void CreateHandlers();

    InstantiatorProvider& instantiatorProvider_;
    std::array<std::unique_ptr<IChallengeHandler>, 5> handlers_;
};

}  // namespace game
