#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "config/records/SpriteAddress.h"
#include "engine/assets/NamedAsset.h"

namespace game {

// A hub machine's configuration. Its kind supplies the identifier: the key of the resource whose
// saved record and balance values it owns. A plain one names no resource and makes no machine.
class ConverterConfig : public engine::NamedAsset {
public:
    // Localization key of the display name.
    std::string converterName;
    SpriteAddress icon;
    // Objective GUIDs; any one completed unlocks the machine, none listed means always unlocked.
    std::vector<std::string> requiredObjectives;

    virtual std::string Identifier() const { return {}; }

    // Same kind, name key and identifier.
    bool Equals(const ConverterConfig& other) const;

    static void Describe(engine::Schema<ConverterConfig>& s);
};

// Turns a batch of one resource into fewer units of another.
class ResourceConverterConfig : public ConverterConfig {
public:
    engine::AssetRef<ResourceConfig> convertFrom;
    engine::AssetRef<ResourceConfig> convertTo;

    std::string Identifier() const override;

    static void Describe(engine::Schema<ResourceConverterConfig>& s);
};

// Makes one unit of a resource per interval up to a limit; an automatized one collects by itself.
class ProduceConverterConfig : public ConverterConfig {
public:
    engine::AssetRef<ResourceConfig> resourceToProduce;
    bool isAutomatized = false;

    std::string Identifier() const override;

    static void Describe(engine::Schema<ProduceConverterConfig>& s);
};

}  // namespace game
