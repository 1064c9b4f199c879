#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PropertyValues.h"

namespace engine {

// A shader as materials see it: a name, a default render queue and the properties it declares,
// each with its kind and default (the kind is the default's kind).
class Shader {
public:
    struct Property {
        std::string name;
        PropertyValue defaultValue;
    };

    Shader(std::string name, std::vector<Property> properties, int renderQueue = 2000);

    const std::string& Name() const { return name_; }
    int RenderQueue() const { return renderQueue_; }
    // The declared default, or null when the shader has no such property.
    const PropertyValue* Default(int propertyId) const { return defaults_.Find(propertyId); }
    bool HasProperty(int propertyId) const { return defaults_.Has(propertyId); }
    const PropertyValues& Defaults() const { return defaults_; }

    // Shaders by name, for swaps by name. Registering a name again replaces the shader.
    static void Register(std::shared_ptr<const Shader> shader);
    // Null, logged, for a name never registered.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    static void ResetForTests();

private:
    std::string name_;
    int renderQueue_;
    PropertyValues defaults_;
};

}  // namespace engine
