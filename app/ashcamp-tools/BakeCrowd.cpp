/*
 * Turns a template file into a JSON description of its crowd animation textures, without a window
 * or frame loop. Control runs straight down: arguments are checked, types registered, the asset
 * catalog opened, the template parsed and instantiated in a throwaway world, and the baker on its
 * root object run. Layout then reads both the bake and the baker, so it has to come after a
 * successful bake. Each step that fails prints one line to stderr and ends the command with an
 * exit code.
 */
#include "BakeCrowd.h"

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ToolArguments.h"
#include "debug/DebugTypes.h"
#include "debug/tools/MultipleAnimationClipTextureBaker.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Instantiate.h"
#include "engine/scenefile/Template.h"
#include "flow/composition/ShippedGameConfig.h"

namespace ashcamp_tools {
namespace {

constexpr std::size_t kMaxTemplateBytes = 8 * 1024 * 1024;

// Asks for one byte more than the limit, so a single read tells a file of exactly 8388608 bytes
// (accepted) from a longer one (refused) without asking for its size first.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text(kMaxTemplateBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A short read sets the stream's fail bit, which is normal here; gcount still holds the bytes
    // that arrived, and the buffer is cut to them.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxTemplateBytes) {
        return std::nullopt;
    }
    return text;
}

// The ordered JSON type keeps keys in insertion order, so the order of these statements is the
// order in the output. The baker must have at least one recorded dispatch, because the last one is
// read without a check.
nlohmann::ordered_json Layout(const game::CrowdBake& bake,
                              const game::MultipleAnimationClipTextureBaker& baker) {
    nlohmann::ordered_json layout;
    layout["vertexCount"] = bake.vertexCount;
    layout["width"] = bake.width;
    layout["height"] = bake.height;
    layout["textures"] = nlohmann::ordered_json::array();
    for (const auto& texture : bake.textures) {
        layout["textures"].push_back(
            {{"name", texture.Name()}, {"width", texture.Width()}, {"height", texture.Height()}});
    }
    layout["clips"] = nlohmann::ordered_json::array();
    for (const auto& clip : bake.clips) {
        layout["clips"].push_back({{"clip", clip.clip},
                                   {"length", clip.length},
                                   {"firstRow", clip.firstRow},
                                   {"frames", clip.frames},
                                   {"sampleTimes", clip.sampleTimes}});
    }
    layout["records"] = bake.records.size();
    // Records times recordBytes gives the size of the record data: 100 records of 32 bytes would
    // be 3200 bytes.
    layout["recordBytes"] = sizeof(game::VertInfo);
    const auto& dispatch = baker.infoTexGen.Dispatches().back();
    layout["dispatch"] = {{"kernel", dispatch.kernel},
                          {"groups", {dispatch.groupsX, dispatch.groupsY, dispatch.groupsZ}}};
    return layout;
}

}  // namespace

int BakeCrowd(int argc, char** argv, int first) {
    std::string problem;
    const auto arguments =
        ToolArguments::Read(argc, argv, first, {"template", "data", "out"}, problem);
    // When Read fails it has already set the problem, and this test leaves that text alone. An
    // empty problem below therefore means that arguments holds a value and may be dereferenced.
    if (arguments && (!arguments->words.empty() || !arguments->Has("template"))) {
        problem = "bake-crowd needs --template FILE";
    }
    if (!problem.empty()) {
        std::fprintf(stderr, "ashcamp-tools: %s (see --help)\n", problem.c_str());
        return kUsage;
    }
    auto& types = engine::TypeRegistry::Global();
    engine::RegisterAnimationTypes(types);
    engine::RegisterRenderTypes(types);
    game::RegisterDebugTypes(types);
    const std::filesystem::path data = arguments->Has("data")
                                           ? std::filesystem::path(arguments->Option("data"))
                                           : game::FindShippedDataFolder();
    engine::AssetRegistry assets(data);
    if (!assets.Initialize()) {
        std::fprintf(stderr, "ashcamp-tools: no asset catalog in %s\n", data.string().c_str());
        return kFailed;
    }
    const std::string file = arguments->Option("template");
    const auto text = ReadFile(file);
    if (!text) {
        std::fprintf(stderr, "ashcamp-tools: cannot read %s (or it is over 8 MB)\n", file.c_str());
        return kFailed;
    }
    const auto parsed = engine::ParseTemplate(*text, file, {nullptr, &assets});
    if (!parsed.Ok()) {
        std::fprintf(stderr, "ashcamp-tools: %s\n", parsed.error.c_str());
        return kFailed;
    }
    engine::World world;
    world.SetActiveScene(world.CreateScene("Bake"));
    engine::GameObject* root = engine::Instantiate(world, *parsed.value);
    // The textures are named after the template's object, not after a copy of it.
    if (root != nullptr) {
        root->SetName(parsed.value->Roots().front().ObjectName());
    }
    // A null root gives a null baker, so both cases end in the same error below.
    auto* baker =
        root != nullptr ? root->GetComponent<game::MultipleAnimationClipTextureBaker>() : nullptr;
    if (baker == nullptr) {
        std::fprintf(stderr,
                     "ashcamp-tools: %s: its root object has no "
                     "MultipleAnimationClipTextureBaker\n",
                     file.c_str());
        return kFailed;
    }
    // Reset runs only for a baker without clips; one that already has a clip list is baked with
    // it.
    if (baker->clips.empty()) {
        baker->Reset();
    }
    const auto bake = baker->Bake();
    if (!bake) {
        std::fprintf(stderr, "ashcamp-tools: %s: nothing baked (see the error above)\n",
                     file.c_str());
        return kFailed;
    }
    const std::string layout = Layout(*bake, *baker).dump(2);
    if (!arguments->Has("out")) {
        std::printf("%s\n", layout.c_str());
        return kDone;
    }
    // The file is opened, and truncated, only after the bake succeeded, so a failed bake leaves an
    // earlier output untouched.
    std::ofstream out(arguments->Option("out"), std::ios::binary | std::ios::trunc);
    out << layout << "\n";
    // A file that did not open leaves the stream failed and the write above does nothing, so this
    // check reports that case too.
    if (!out) {
        std::fprintf(stderr, "ashcamp-tools: cannot write %s\n", arguments->Option("out").c_str());
        return kFailed;
    }
    return kDone;
}

}  // namespace ashcamp_tools

#endif
