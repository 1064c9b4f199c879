#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tasks/Task.h"

namespace game {

class CompassArrow;
class CompassModel;
class CompassTracker;

// Makes compasses with their pooled tracker, and the trail's pooled arrows.
class ICompassFactory {
public:
    virtual ~ICompassFactory();
    // The model with its tracker, its first path asked.
    virtual engine::Task<std::shared_ptr<CompassModel>> CreateCompass(engine::Vector3 position) = 0;
    virtual engine::Task<CompassArrow*> TakeCompassArrow() = 0;
    virtual void Put(CompassTracker* tracker) = 0;
    virtual void Put(CompassArrow* arrow) = 0;
    // Every arrow back; the list is emptied.
    virtual void Put(std::vector<CompassArrow*>& arrows) = 0;
};

}  // namespace game
