#pragma once

#include "foundation/scenes/Scene.h"

namespace game {

class IEquipmentFactory;
class IInventory;
class ISaveDataService;

// "CampHub". Saves from before the starting gun was picked up in the camp get it once on
// their first camp start; the pick-up objective is then marked completed on the current map,
// so the grant never repeats, on any map.
class CampHubScene : public Scene {
public:
    static void Describe(engine::Schema<CampHubScene>& s) { s.Base<Scene>(); }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IEquipmentFactory& equipmentFactory, ISaveDataService& saveDataService,
                   IInventory& inventory);
    void OnInit() override;

private:
    IEquipmentFactory* equipmentFactory_ = nullptr;
    ISaveDataService* saveDataService_ = nullptr;
    IInventory* inventory_ = nullptr;
};

}  // namespace game
