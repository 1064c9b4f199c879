#include "nests/gameplay/ZombieNestsCompletableHandlersRegistry.h"

#include <algorithm>

#include "nests/IZombieNestsCoreFacade.h"
#include "nests/run/IZombieNestsSaveService.h"

namespace game {

void ZombieNestsCompletableHandlersRegistry::RegisterCompletableHandler(
    IZombieNestCompletableHandler* handler) {
    if (handler == nullptr ||
        std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end()) {
        return;
    }
    handlers_.push_back(handler);
}

void ZombieNestsCompletableHandlersRegistry::UnregisterCompletableHandler(
    IZombieNestCompletableHandler* handler) {
    const auto listed = std::find(handlers_.begin(), handlers_.end(), handler);
    if (listed != handlers_.end()) {
        handlers_.erase(listed);
    }
}

void ZombieNestsCompletableHandlersRegistry::SaveCompletion(const std::string& guid) {
    if (!guid.empty()) {
        core_.Saves().SaveCompletableCompletion(guid);
    }
}

// Over a copy: a completion may switch objects, so handlers leave or join the registry
// meanwhile; one that has left (and may be gone) is skipped.
void ZombieNestsCompletableHandlersRegistry::RestoreState() {
    const std::vector<IZombieNestCompletableHandler*> handlers = handlers_;
    for (IZombieNestCompletableHandler* handler : handlers) {
        if (std::find(handlers_.begin(), handlers_.end(), handler) == handlers_.end()) {
            continue;
        }
        if (!handler->Guid().empty() && core_.Saves().IsCompletableCompleted(handler->Guid())) {
            handler->AutoComplete();
        }
    }
}

}  // namespace game
