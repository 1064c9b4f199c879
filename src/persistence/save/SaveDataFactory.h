#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "persistence/save/ISaveDataFactory.h"
#include "persistence/save/ISaveDataInitializer.h"

namespace game {

// Records from documents; for an empty document, the initializer of the type when it has one,
// else the type's defaults. The initializers are made once, through the project's instantiator.
class SaveDataFactory final : public ISaveDataFactory, public engine::IInitializable {
public:
    using Deps = engine::Deps<InstantiatorProvider>;
    using Contracts = engine::Contracts<ISaveDataFactory, engine::IInitializable>;

    explicit SaveDataFactory(InstantiatorProvider& instantiatorProvider)
        : instantiatorProvider_(instantiatorProvider) {}

    void Initialize() override { BuildInitializers(); }
    SaveDataCreation Create(std::string_view json, const SaveRecordType& type) override;

private:
    void BuildInitializers();

    InstantiatorProvider& instantiatorProvider_;
    std::vector<std::unique_ptr<ISaveDataInitializer>> initializers_;
    std::map<const SaveRecordType*, ISaveDataInitializer*> initializerOf_;
};

}  // namespace game
