#pragma once

#include "assets/pools/IUiPool.h"
#include "engine/di/Declarations.h"
#include "ui/controls/ICellViewPool.h"

namespace game {

// Draws cells from the scene's widget pool. A returned cell stays parked, inactive, where it
// was until the widget pool hands it out again for the same address.
class CellViewPool final : public ICellViewPool {
public:
    using Deps = engine::Deps<IUiPool>;
    using Contracts = engine::Contracts<ICellViewPool>;

    explicit CellViewPool(IUiPool& uiPool) : uiPool_(uiPool) {}
    ~CellViewPool() override;

    void Put(ScrollCellView& cell) override;
    engine::Task<ScrollCellView*> Take(std::string path, engine::Transform& parent) override;

private:
    IUiPool& uiPool_;
};

}  // namespace game
