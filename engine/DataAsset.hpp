#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

/// A stored record of authored values ("Name.asset.json").
class DataAsset {
public:
    DataAsset(std::string name, nlohmann::json values) : name_(std::move(name)), values_(std::move(values)) {}
    const std::string& name() const { return name_; }
    const nlohmann::json& values() const { return values_; }

private:
    std::string name_;
    nlohmann::json values_;
};

}  // namespace engine
