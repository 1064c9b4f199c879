#pragma once

#include "engine/tasks/Task.h"

namespace engine {
class Transform;
}

namespace game {

class ConverterConfig;
class ConverterFloatingWidget;
class ITimeService;
class IUIManager;
class IUiPool;

// The world-space dialog's widget for a converter: taken from the UI pool by the configuration's
// kind, put on the world-space layer and set up over the target. None without a server-time
// connection, for a configuration of no known kind, or when its template fails to load.
engine::Task<ConverterFloatingWidget*> ShowConverterFloatingWidget(IUIManager& uiManager,
                                                                   IUiPool& uiPool,
                                                                   ITimeService& timeService,
                                                                   const ConverterConfig& config,
                                                                   engine::Transform& target);

}  // namespace game
