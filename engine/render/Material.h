#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/PropertyValues.h"
#include "engine/render/Shader.h"

namespace engine {

// A material: a shader and values for the properties the shader declares. Renderers share one
// until code asks for its own copy. A property the shader does not declare, or a value of the
// wrong kind, is reported (logged, false) and changes nothing; reading one gives zero.
class Material {
public:
    explicit Material(std::string name, std::shared_ptr<const Shader> shader = nullptr);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<const Shader>& GetShader() const { return shader_; }
    // Keeps the values the new shader also declares with the same kind; a null shader is refused.
    bool SetShader(std::shared_ptr<const Shader> shader);

    // The shader's queue unless set here.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const;

    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    bool SetFloat(std::string_view name, float value);
    bool SetFloat(int id, float value);
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const;
    bool SetColor(std::string_view name, const Color& value);
    bool SetColor(int id, const Color& value);
    std::shared_ptr<const Texture> GetTexture(std::string_view name) const;
    std::shared_ptr<const Texture> GetTexture(int id) const;
    bool SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
    bool SetTexture(int id, std::shared_ptr<const Texture> texture);

    // Every declared property with its current value (defaults included).
    PropertyValues Values() const;
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

private:
    bool Write(int id, PropertyValue value);
    const PropertyValue* Read(int id) const;

    std::string name_;
    std::shared_ptr<const Shader> shader_;
    std::optional<int> renderQueue_;
    PropertyValues values_;
};

}  // namespace engine
