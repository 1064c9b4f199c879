/*
 * Takes compasses from creation to removal. Display has the factory make one, stores it and hands
 * out its GUID, by which Disable finds it again. The other calls, the frame's Tick among them, go
 * to every stored compass in turn.
 */
#include "world/compass/CompassService.h"

#include <memory>

#include "config/IConfigsService.h"
#include "engine/time/Time.h"
#include "world/compass/CompassModel.h"
#include "world/compass/ICompassFactory.h"
#include "world/compass/ICompassRepository.h"

namespace game {

CompassService::CompassService(ICompassRepository& compassRepository,
                               ICompassFactory& compassFactory, IConfigsService& configsService)
    : compassRepository_(compassRepository),
      compassFactory_(compassFactory),
      configsService_(configsService) {}

CompassService::~CompassService() = default;

engine::Task<std::string> CompassService::Display(engine::Vector3 position) {
    // Read here only, so turning the setting off stops new compasses, while those already stored
    // run on.
    if (!configsService_.RemoteGameConfig().enableCompassNavigation) {
        co_return std::string();
    }
    std::shared_ptr<CompassModel> compass = co_await compassFactory_.CreateCompass(position);
    // Copied first, because the pointer is empty once it has been moved into the repository.
    std::string guid = compass->Guid();
    compassRepository_.AddCompass(std::move(compass));
    co_return guid;
}

void CompassService::Disable(const std::string& guid) {
    // This pointer keeps the model alive through its own event and through the removal, which
    // still reads its GUID.
    const std::shared_ptr<CompassModel> compass = compassRepository_.GetCompass(guid);
    if (compass == nullptr) {
        return;
    }
    compass->Disable();
    compassRepository_.RemoveCompass(*compass);
}

void CompassService::DisableAll() {
    // The loop runs over a copy of the list, so handlers of the event may add or remove compasses
    // meanwhile.
    for (const std::shared_ptr<CompassModel>& compass : compassRepository_.GetCompasses()) {
        compass->Disable();
    }
    compassRepository_.RemoveAll();
}

void CompassService::Pause() {
    for (const std::shared_ptr<CompassModel>& compass : compassRepository_.GetCompasses()) {
        compass->Pause();
    }
}

void CompassService::Resume() {
    for (const std::shared_ptr<CompassModel>& compass : compassRepository_.GetCompasses()) {
        compass->Resume();
    }
}

void CompassService::Restart() {
    Resume();
}

void CompassService::Tick() {
    const float deltaTime = engine::Time::DeltaTime();
    // Paused compasses are passed over by the model's own Tick.
    for (const std::shared_ptr<CompassModel>& compass : compassRepository_.GetCompasses()) {
        compass->Tick(deltaTime);
    }
}

}  // namespace game
