#include "engine/render/RenderTypes.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/render/MaterialSlotsField.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/schema/Schema.h"

namespace engine {

void Texture::Describe(Schema<Texture>& s) {
    s.Field("name", &Texture::name);
    s.Field("width", &Texture::width);
    s.Field("height", &Texture::height);
}

// A catalog record {"name", "size", "pixelsPerUnit"}; described here, as every UI header
// includes the sprite's own.
void Describe(Schema<Sprite>& s) {
    s.Field("name", &Sprite::name);
    s.Field("size", &Sprite::size);
    s.Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

void Mesh::Describe(Schema<Mesh>& s) {
    s.Field("name", &Mesh::name);
    s.Computed(
        "center", [](const Mesh& mesh) { return mesh.bounds.Center(); },
        [](Mesh& mesh, Vector3 center) { mesh.bounds.SetCenter(center); });
    s.Computed(
        "size", [](const Mesh& mesh) { return mesh.bounds.Size(); },
        [](Mesh& mesh, Vector3 size) { mesh.bounds.SetSize(size); });
    s.Field("vertexCount", &Mesh::vertexCount);
}

void SkinnedMeshRenderer::Describe(Schema<SkinnedMeshRenderer>& s) {
    // A file may name the mesh; code sets most meshes at run time (skins, variations), often
    // ones made in code with no catalog address, so copies do not carry this field.
    s.Computed(
        "mesh", [](const SkinnedMeshRenderer&) { return AssetRef<Mesh>(); },
        [](SkinnedMeshRenderer& renderer, AssetRef<Mesh> mesh) {
            renderer.SetSharedMesh(mesh.Shared());
        });
    DescribeMaterialSlots(s);
}

void RegisterRenderTypes(TypeRegistry& types) {
    types.Register<Texture>("Texture");
    types.Register<Mesh>("Mesh");
    types.Register<Sprite>("Sprite");
    types.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
}

}  // namespace engine
