#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A UI material's float properties, by name. Images share one until code takes its own copy.
class UiMaterial {
public:
    explicit UiMaterial(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    bool HasProperty(std::string_view property) const;
    // 0 for a property never set.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    std::shared_ptr<UiMaterial> Copy() const { return std::make_shared<UiMaterial>(*this); }

private:
    std::string name_;
    std::map<std::string, float, std::less<>> floats_;
};

// Global shader values every material sees, by name or by a stable property id.
class ShaderGlobals {
public:
    static int PropertyToId(std::string_view name);
    static void SetGlobalFloat(std::string_view name, float value);
    // An id PropertyToId never gave logs an error.
    static void SetGlobalFloat(int propertyId, float value);
    // 0 for a value never set.
    static float GetGlobalFloat(std::string_view name);
    static void ResetForTests();
};

}  // namespace engine
