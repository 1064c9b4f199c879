/*
 * Holds the barrels as plain pointers it does not own; the list an entry sits in is what makes it
 * regular or final. The public register and unregister calls only choose that list and pass it to
 * shared private helpers, while the queries treat both lists as one pool.
 */
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "nests/run/IZombieNestBarrelsRegistry.h"

namespace game {

// The live barrels of the run, regular and final, in registration order. A barrel with the
// GUID of a registered one is logged and not registered.
class ZombieNestBarrelsRegistryService final : public IZombieNestBarrelsRegistry {
public:
    using Contracts = engine::Contracts<IZombieNestBarrelsRegistry, IZombieNestBarrelsQueries>;

    // The live list, not a copy: registering or unregistering while a caller loops over it
    // invalidates the loop.
    const std::vector<IZombieNestBarrel*>& Barrels() const override { return barrels_; }
    const std::vector<IZombieNestBarrel*>& FinalBarrels() const override { return finalBarrels_; }
    void RegisterBarrel(IZombieNestBarrel& barrel) override { Register(barrels_, barrel); }
    void UnregisterBarrel(IZombieNestBarrel& barrel) override { Unregister(barrels_, barrel); }
    void RegisterFinalBarrel(IZombieNestBarrel& barrel) override {
        Register(finalBarrels_, barrel);
    }
    void UnregisterFinalBarrel(IZombieNestBarrel& barrel) override {
        Unregister(finalBarrels_, barrel);
    }
    void UnregisterBarrelsOutOfPlay() override;
    const engine::Transform* GetBarrelWithLowestCoordinateZ() const override;
    IZombieNestBarrel* NextBarrel() const override;
    IZombieNestBarrel* GetClosestBarrel(const engine::Vector3& to) const override;
    int GetMutagenInBarrelsAmount() const override;
    engine::Event<IZombieNestBarrel&>& OnBarrelRegistered() override { return registered_; }
    engine::Event<IZombieNestBarrel&>& OnBarrelUnregistered() override { return unregistered_; }

private:
    bool HoldsGuidOfAnother(const IZombieNestBarrel& barrel) const;
    void Register(std::vector<IZombieNestBarrel*>& list, IZombieNestBarrel& barrel);
    void Unregister(std::vector<IZombieNestBarrel*>& list, IZombieNestBarrel& barrel);

    // A barrel must be unregistered before it is destroyed, or the queries would follow a dangling
    // pointer.
    std::vector<IZombieNestBarrel*> barrels_;
    std::vector<IZombieNestBarrel*> finalBarrels_;
    // Shared by both lists, so the event alone does not tell a regular barrel from a final one.
    engine::Event<IZombieNestBarrel&> registered_;
    engine::Event<IZombieNestBarrel&> unregistered_;
};

}  // namespace game
