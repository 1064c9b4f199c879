#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace game {

class EquipmentConfig;
class ResourceBaseConfig;
struct QualityGrade;

// A pooled equipment or material drop as the items factory sets it up; the economy subsystem
// implements it. The configurations must outlive the drop's use (the shipped ones do).
class IEquipmentLootDrop {
public:
    virtual ~IEquipmentLootDrop() = default;
    // The next throw only flies along this vector; zero means the random throw.
    virtual void OverrideForce(const engine::Vector3& force) = 0;
    // One piece whose quality is rolled now.
    virtual void Setup(const engine::Vector3& position, const EquipmentConfig& equipment,
                       const std::string& source) = 0;
    // One piece of the given quality.
    virtual void Setup(const engine::Vector3& position, const EquipmentConfig& equipment,
                       const QualityGrade& quality, const std::string& source) = 0;
    // `count` units of a material; false (logged) for a count of 0 or less.
    virtual bool Setup(const engine::Vector3& position, const ResourceBaseConfig& material,
                       const std::string& source, int count) = 0;
};

}  // namespace game
