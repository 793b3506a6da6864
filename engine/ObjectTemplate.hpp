#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/EngineFwd.hpp"

namespace engine {

/// A stored object hierarchy instantiated at run time ("Name.template.json").
class ObjectTemplate {
public:
    ObjectTemplate(std::string name, std::string file, nlohmann::json root)
        : name_(std::move(name)), file_(std::move(file)), root_(std::move(root)) {}
    const std::string& name() const { return name_; }
    const nlohmann::json& root() const { return root_; }
    /// A new instance under `parent` (or a root of the active scene) with the template's
    /// local placement.
    SceneObject* Instantiate(Transform* parent = nullptr) const;

private:
    std::string name_;
    std::string file_;
    nlohmann::json root_;
};

}  // namespace engine
