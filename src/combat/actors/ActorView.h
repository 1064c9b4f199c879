#pragma once

#include <string>
#include <vector>

#include "combat/actors/ActorComponent.h"
#include "combat/actors/IFixedProcessable.h"
#include "config/records/ActorConfigs.h"
#include "engine/di/Injectable.h"
#include "engine/di/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/states/IProcessable.h"

namespace game {

class IActorsService;

// The root of one actor: it collects the parts on its own object, registers with the actors
// service, initialises the parts and hands them the frame and fixed-step ticks. Parts find
// each other through it, by interface.
class ActorView : public engine::Component, public engine::IInjectable {
public:
    engine::AssetRef<ActorConfig> config;  // set on the actor template

    static void Describe(engine::Schema<ActorView>& s);

    // Constructs once, however often it is asked (its parts ask first when they come before it).
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IActorsService& actorsService);
    void Init();
    bool Initialized() const { return initialized_; }

    void Process(float& deltaTime);
    void FixedProcess(float& deltaTime);

    // The first part that is a T, or nullptr after logging "Component {0} not found".
    template <typename T>
    T* Get() const {
        T* found = Find<T>();
        if (found == nullptr) {
            LogMissing("Component", engine::ShortName(engine::TypeName<T>()));
        }
        return found;
    }
    // The first part that is a T, silently.
    template <typename T>
    bool TryGet(T*& component) const {
        component = Find<T>();
        return component != nullptr;
    }
    // The configuration when it is a T, or nullptr after logging "Config {0} not found".
    template <typename T>
    const T* GetConfig() const {
        const auto* typed = dynamic_cast<const T*>(config.Get());
        if (typed == nullptr) {
            LogMissing("Config", engine::ShortName(engine::TypeName<T>()));
        }
        return typed;
    }
    void SetConfig(engine::AssetRef<ActorConfig> newConfig) { config = std::move(newConfig); }

    const std::vector<engine::Ref<ActorComponent>>& Components() const { return components_; }

private:
    template <typename T>
    T* Find() const {
        for (const auto& part : components_) {
            if (auto* match = dynamic_cast<T*>(part.Get())) {
                return match;
            }
        }
        return nullptr;
    }
    void LogMissing(const char* what, const std::string& typeName) const;

    bool constructed_ = false;
    bool initialized_ = false;
    std::vector<engine::Ref<ActorComponent>> components_;
    // The ticking parts, found once at construction; the ref tells a destroyed one.
    template <typename I>
    struct Ticked {
        engine::Ref<ActorComponent> part;
        I* tick;
    };
    std::vector<Ticked<IProcessable>> processables_;
    std::vector<Ticked<IFixedProcessable>> fixedProcessables_;
};

}  // namespace game
