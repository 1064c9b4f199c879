#pragma once

#include <vector>

#include "config/records/TrinketConfig.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace game {

class CharmWidget;
class IConfigsService;
class ITrinketsServices;

// The three charm slots of one trinket; the selected slot is kept between set-ups.
class CharmsSlotsWidget final : public Widget {
public:
    std::vector<engine::Ref<CharmWidget>> charmWidgets;  // set in the layout, index = slot

    static void Describe(engine::Schema<CharmsSlotsWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITrinketsServices& trinkets, IConfigsService& configs);

    void Open(TrinketType type);
    void Setup(TrinketType type, int charmIndex);
    // Marks a slot selected; the stored index stays.
    void Select(int charmIndex);
    void Deselect();
    void Close();

    int CharmIndex() const { return charmIndex_; }

private:
    void ClearAll();

    int charmIndex_ = 0;
    ITrinketsServices* trinkets_ = nullptr;
    IConfigsService* configs_ = nullptr;
};

}  // namespace game
