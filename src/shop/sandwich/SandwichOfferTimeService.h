#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/format/DateTime.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "shop/sandwich/ISandwichOfferServices.h"

namespace game {

class IDebugTimeService;
class ITimeService;

// The weekly windows: Wednesday 00:01 to Friday 00:01 and Saturday 00:01 to Monday 00:01 (UTC)
// are active, the days between are not. One check at start, then one at each boundary, waited
// in real time; a debug clock change starts the loop over.
class SandwichOfferTimeService final : public ISandwichOfferTimeService,
                                       public engine::IDisposable {
public:
    static constexpr double kUnexpectedRangeRetrySeconds = 10.0;

    using Deps = engine::Deps<ITimeService, IDebugTimeService>;
    using Contracts = engine::Contracts<ISandwichOfferTimeService, engine::IDisposable>;

    SandwichOfferTimeService(ITimeService& timeService, IDebugTimeService& debugTimeService);
    ~SandwichOfferTimeService() override;

    void Initialize() override;
    bool IsOfferActive() const override { return active_; }
    engine::Event<bool>& OnOfferActivityChanged() override { return activityChanged_; }
    std::int64_t GetOfferSecondsLeft() override;
    void Dispose() override;

    // One check of the loop: the seconds until the next one.
    double Check();

private:
    engine::Task<void> Loop(engine::CancellationToken token);
    void Restart();

    ITimeService& time_;
    engine::ScopedSubscription debugTimeChanged_;
    std::optional<engine::CancellationTokenSource> cancellation_;
    std::optional<engine::DayOfWeek> nextResetDay_;
    bool active_ = false;
    engine::Event<bool> activityChanged_;
};

}  // namespace game
