#include "persistence/starter/EngineServicesStarter.h"

namespace game {
namespace {

OnlineServicesOptions ProductionOptions() {
    OnlineServicesOptions options;
    options.environmentName = "production";
    return options;
}

}  // namespace

engine::Task<void> EngineServicesStarter::Initialize() {
    // Closed when the start ends, also when it fails.
    [[maybe_unused]] const DiagnosisBlock scope = diagnosisService_.Start("Engine services load");
    co_await onlineServices_.Initialize(ProductionOptions());
}

}  // namespace game
