#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace game {

class ScrollCellView;

// What a recycling list shows: how many rows, how large each is (the list takes the component
// along its axis), which template each row's cell comes from, and how a cell is filled.
class ScrollViewControllerBase : public engine::Component {
public:
    ~ScrollViewControllerBase() override;

    virtual int GetDataCount() = 0;
    virtual engine::Vector2 GetCellViewSize(int dataIndex) = 0;
    virtual std::string GetCellPath(int dataIndex) = 0;
    // Fills the cell for its DataIndex.
    virtual void SetData(ScrollCellView& cellView) = 0;
};

}  // namespace game
