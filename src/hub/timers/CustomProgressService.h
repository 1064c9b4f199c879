#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/di/Declarations.h"
#include "foundation/contracts/hub/ICustomProgressService.h"

namespace game {

class ISaveDataService;
class ITimeService;
struct CustomProgressData;

// The timers in the main record's customProgressData, measured against the server-synchronised
// now. Looked up by GUID, the first match wins; the service keeps no timer state itself.
class CustomProgressService final : public ICustomProgressService {
public:
    using Deps = engine::Deps<ISaveDataService, ITimeService>;
    using Contracts = engine::Contracts<ICustomProgressService>;

    CustomProgressService(ISaveDataService& saveDataService, ITimeService& timeService)
        : saveDataService_(saveDataService), timeService_(timeService) {}

    void StartProgress(const std::string& guid, float duration) override;
    std::int64_t GetProgress(const std::string& guid) override;
    void RemoveProgress(const std::string& guid) override;
    bool HasProgress(const std::string& guid) override;
    float GetDuration(const std::string& guid) override;
    bool IsProgressCompleted(const std::string& guid) override;
    float GetTimeElapsed(const std::string& guid) override;
    void UpdateStartTime(const std::string& guid, std::int64_t newStartTime) override;

private:
    CustomProgressData* Find(const std::string& guid);
    std::int64_t NowUnix();

    ISaveDataService& saveDataService_;
    ITimeService& timeService_;
    // Timers whose start in the future was logged, once each: their owners poll every frame.
    std::set<std::string> futureStartsLogged_;
};

}  // namespace game
