#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scenefile/Template.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"

namespace game {

// Template references read by address only: the templates' components belong to subsystems
// that readers of the configuration alone do not register, so a resolving read would fail
// the whole record. Their users load them through the asset service when needed.
template <typename R>
void TemplateAddressField(engine::Schema<R>& s, const char* name,
                          engine::AssetRef<engine::Template> R::*member) {
    s.Computed(
        name, [member](const R& record) { return (record.*member).Key(); },
        [member](R& record, std::string address) {
            record.*member = engine::AssetRef<engine::Template>(std::move(address));
        });
}

template <typename R>
void TemplateAddressesField(engine::Schema<R>& s, const char* name,
                            std::vector<engine::AssetRef<engine::Template>> R::*member) {
    s.Computed(
        name,
        [member](const R& record) {
            std::vector<std::string> keys;
            for (const auto& reference : record.*member) {
                keys.push_back(reference.Key());
            }
            return keys;
        },
        [member](R& record, std::vector<std::string> keys) {
            std::vector<engine::AssetRef<engine::Template>> references;
            for (std::string& key : keys) {
                references.emplace_back(std::move(key));
            }
            record.*member = std::move(references);
        });
}

}  // namespace game
