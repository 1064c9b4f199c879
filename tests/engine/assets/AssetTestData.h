/*
 * Gives the asset tests a small family of record types, a component that refers to an asset, and a
 * temporary data folder to load them from. Registration ties the types to the names that the JSON
 * in the tests uses.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/NamedAsset.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "tests/engine/storage/TempFolder.h"

namespace assets_test {

using namespace engine;

struct Part : NamedAsset {
    int weight = 0;
    static void Describe(Schema<Part>& s) {
        // Takes in the inherited members, so a part's JSON can also set its name. Wheel does the
        // same with Part and so accepts name, weight and radius.
        s.Base<NamedAsset>();
        s.Field("weight", &Part::weight);
    }
};

struct Wheel : Part {
    float radius = 0.0f;
    static void Describe(Schema<Wheel>& s) {
        s.Base<Part>();
        s.Field("radius", &Wheel::radius);
    }
};

// The references are written in JSON as plain strings, each an address or a GUID.
struct Car : NamedAsset {
    AssetRef<Part> engine;
    std::vector<AssetRef<Part>> parts;
    static void Describe(Schema<Car>& s) {
        s.Base<NamedAsset>();
        s.Field("engine", &Car::engine);
        s.Field("parts", &Car::parts);
    }
};

class Marker : public Component {
public:
    AssetRef<Part> part;
    static void Describe(Schema<Marker>& s) { s.Field("part", &Marker::part); }
};

// A data folder of its own per test, removed afterwards.
class DataFolder {
public:
    DataFolder() { root_ = MakeFreshFolder("ashcamp-assets-"); }
    ~DataFolder() { std::filesystem::remove_all(root_); }
    // A copy would remove the same folder a second time, and the first of the two to go would take
    // the files from the other.
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    void Write(const std::string& relative, const std::string& text) const {
        const auto path = root_ / relative;
        // Lets callers write nested paths such as parts/engine.json without making the folder
        // first.
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the registry reads it. Binary mode keeps the bytes exactly as given.
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    std::filesystem::path root_;
};

// The names must match the type texts in catalogs and components. Boat and Sail are not among
// them, and the tests for unknown types rely on that.
inline void RegisterTestTypes(TypeRegistry& types) {
    types.Register<Part>("Part");
    types.Register<Wheel>("Wheel");
    types.Register<Car>("Car");
    types.Register<Marker>("Marker");
}

}  // namespace assets_test
