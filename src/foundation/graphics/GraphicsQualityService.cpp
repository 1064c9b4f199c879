/*
 * Applies the stored frame rate and picks a quality level from the device's name and memory, then
 * lets callers change both. Choices go to the settings record, the engine and the cached getters'
 * fields. Initialize has to run before IsWeakCPU or Framerate mean anything, since they start as
 * false and Unknown. SetQuality leaves saving to others, while SetTargetFramerate saves the record
 * itself.
 */
#include "foundation/graphics/GraphicsQualityService.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/GraphicsDevice.h"
#include "engine/device/QualityLevel.h"
#include "engine/time/Application.h"
#include "foundation/contracts/persistence/SettingsSaveData.h"
#include "foundation/logging/Log.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/Utf8Text.h"

namespace game {
namespace {

using Limits = Constants::GraphicsQuality;

// The inverse of GetFramerate. A number outside the three offered rates gives an empty result
// instead of a throw, so LoadFramerate can fall back.
std::optional<FramerateTypeId> FramerateOf(int framesPerSecond) {
    switch (framesPerSecond) {
        case Limits::lowFramerate:
            return FramerateTypeId::Low;
        case Limits::midFramerate:
            return FramerateTypeId::Mid;
        case Limits::maxFramerate:
            return FramerateTypeId::Max;
        default:
            return std::nullopt;
    }
}

// Compares whole names, not parts of them. Only the listed side is lowered here, so the caller
// must pass a name already in lower case.
bool IsListedWeakDevice(const std::string& lowerName) {
    return std::ranges::any_of(Limits::LowHardwaresCPU, [&](std::string_view listed) {
        return utf8::ToLower(listed) == lowerName;
    });
}

// Either limit is enough, and a device exactly at a limit counts as having little memory.
bool HasLittleMemory() {
    return engine::GraphicsDevice::SystemMemorySize() <= Limits::LowHardwareMemorySize ||
           engine::GraphicsDevice::GraphicsMemorySize() <= Limits::LowHardwareGraphicsMemorySize;
}

}  // namespace

GraphicsQualityService::GraphicsQualityService(ISaveDataService& saveDataService,
                                               IDiagnosisService& diagnosisService)
    : saveDataService_(saveDataService), diagnosisService_(diagnosisService) {}

void GraphicsQualityService::Initialize() {
    // The name keeps the block alive until Initialize returns; an unnamed result would be
    // destroyed at the end of this statement.
    [[maybe_unused]] const DiagnosisBlock scope = diagnosisService_.Start("Graphics quality load");
    LoadFramerate();

    const std::string deviceName = utf8::ToLower(engine::GraphicsDevice::Name());
    // Sets the flag only. A listed device keeps its quality level unless one of the two rules
    // below also applies.
    isWeakCPU_ = IsListedWeakDevice(deviceName);
    Log::Info("GPU NAME: " + deviceName);
    // A substring test, unlike the whole-name list above, so one entry covers a family of device
    // names.
    if (deviceName.find(utf8::ToLower(Limits::MaliCPU)) != std::string::npos) {
        SetQuality(QualityTypeId::MidRange);
    }
    // Little memory wins over the device rule above.
    if (HasLittleMemory()) {
        SetQuality(QualityTypeId::LowRange);
    }
    Log::Info("Quality level set: " + std::to_string(engine::QualityLevel::Current()));
}

void GraphicsQualityService::SetQuality(QualityTypeId qualityTypeId) {
    // Checked before the record, the engine or quality_ is touched, so a rejected value changes
    // nothing.
    if (!EnumName(qualityTypeId)) {
        throw std::out_of_range("qualityTypeId");
    }
    Settings()->qualityType = qualityTypeId;
    // The enum's number is used directly as the engine's level, so renumbering QualityTypeId would
    // select different levels.
    engine::QualityLevel::Set(static_cast<int>(qualityTypeId));
    quality_ = qualityTypeId;
}

void GraphicsQualityService::SetTargetFramerate(FramerateTypeId framerateTypeId) {
    // Replaced before the lookup below, because GetFramerate throws on Unknown.
    if (framerateTypeId == FramerateTypeId::Unknown) {
        engine::log::Error("Unknown framerate type");
        framerateTypeId = FramerateTypeId::Max;
    }
    const int framesPerSecond = GetFramerate(framerateTypeId);
    const std::shared_ptr<SettingsSaveData> settings = Settings();
    settings->targetFramerate = framesPerSecond;
    ApplyFramerate(framesPerSecond, framerateTypeId);
    saveDataService_.SaveData(settings);
}

int GraphicsQualityService::GetFramerate(FramerateTypeId framerateTypeId) const {
    switch (framerateTypeId) {
        case FramerateTypeId::Low:
            return Limits::lowFramerate;
        case FramerateTypeId::Mid:
            return Limits::midFramerate;
        case FramerateTypeId::Max:
            return Limits::maxFramerate;
        default:
            throw std::out_of_range("framerateTypeId");
    }
}

std::shared_ptr<SettingsSaveData> GraphicsQualityService::Settings() {
    return saveDataService_.LoadData<SettingsSaveData>();
}

void GraphicsQualityService::LoadFramerate() {
    const int stored = Settings()->targetFramerate;
    if (const std::optional<FramerateTypeId> framerate = FramerateOf(stored)) {
        ApplyFramerate(stored, *framerate);
        return;
    }
    // An edited or damaged settings document must not stop the boot.
    engine::log::Error("Stored frame rate " + std::to_string(stored) +
                       " is not one the game offers; using " +
                       std::to_string(Limits::midFramerate));
    // The fallback reaches the engine and framerate_ but not the record, which keeps its number
    // until SetTargetFramerate overwrites it.
    ApplyFramerate(Limits::midFramerate, FramerateTypeId::Mid);
}

// The one place that sets framerate_, so Framerate reports the kind last handed to the engine from
// here.
void GraphicsQualityService::ApplyFramerate(int framesPerSecond, FramerateTypeId framerate) {
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(framesPerSecond);
    framerate_ = framerate;
}

}  // namespace game
