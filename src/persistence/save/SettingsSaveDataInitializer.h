/*
 * Supplies the settings record a new installation begins with, taking its frame rate from the
 * remote config and the graphics quality service, both handed in at construction.
 */
#pragma once

#include <memory>

#include "config/IConfigsService.h"
#include "engine/di/Declarations.h"
#include "foundation/graphics/IGraphicsQualityService.h"
#include "persistence/save/ISaveDataInitializer.h"

namespace game {

// A new installation has launched once and runs at the remote default frame rate.
class SettingsSaveDataInitializer final : public ISaveDataInitializer {
public:
    using Deps = engine::Deps<IConfigsService, IGraphicsQualityService>;

    SettingsSaveDataInitializer(IConfigsService& configsService,
                                IGraphicsQualityService& graphicsQualityService)
        : configsService_(configsService), graphicsQualityService_(graphicsQualityService) {}

    const SaveRecordType& RecordType() const override;
    std::shared_ptr<SaveData> Create() override;

private:
    // Both services are held by reference, so they must outlive this object.
    IConfigsService& configsService_;
    IGraphicsQualityService& graphicsQualityService_;
};

}  // namespace game
