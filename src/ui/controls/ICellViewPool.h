#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace engine {
class Transform;
}

namespace game {

class ScrollCellView;

// The cells of recycling lists, kept by template address.
class ICellViewPool {
public:
    virtual ~ICellViewPool();
    virtual void Put(ScrollCellView& cell) = 0;
    // An active cell of the template under `parent`; none when it cannot be made.
    virtual engine::Task<ScrollCellView*> Take(std::string path, engine::Transform& parent) = 0;
};

}  // namespace game
