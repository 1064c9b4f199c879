/*
 * Implements the scripted server clock and the set-up and tear-down of the time test rig. Building
 * a service queues its server answer first, and tear-down clears the global time and tweens so
 * that nothing leaks into the next test.
 */
#include "config/time/TimeRig.h"

namespace time_test {

ScriptedServerTime::~ScriptedServerTime() = default;

int ScriptedServerTime::GetServerTime() {
    ++requests;
    if (answers.empty()) {
        return -1;
    }
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

NoConfigAssets::~NoConfigAssets() = default;

engine::Task<std::shared_ptr<void>> NoConfigAssets::LoadAssetAsync(std::string, std::type_index,
                                                                   std::string,
                                                                   engine::CancellationToken) {
    return engine::Task<std::shared_ptr<void>>::FromResult(nullptr);
}

TimeRig::TimeRig() {
    engine::Time::ResetForTests();
}

TimeRig::~TimeRig() {
    // The service goes before the tweens and the global time are cleared; the other members are
    // still alive, as they are destroyed after this body.
    service.reset();
    engine::TweenManager::Current().KillAll();
    engine::Time::ResetForTests();
}

TimeService& TimeRig::Build(int serverTime) {
    // Queued before the service is made, because construction already asks for the time. A second
    // Build destroys the previous service, which ends references to it.
    server.answers.push_back(serverTime);
    service.emplace(scenes, configs, states, server, network);
    return *service;
}

TimeService& TimeRig::BuildAt(engine::DateTime when) {
    const std::int64_t seconds = when.ToUnixSeconds();
    Build(static_cast<int>(seconds));
    // The server answers in whole seconds, so the rest goes in as debug time: 00:00:00.500 becomes
    // 00:00:00 plus 500 ms.
    service->SetDebugTime(when - engine::DateTime::FromUnixSeconds(seconds));
    return *service;
}

}  // namespace time_test
