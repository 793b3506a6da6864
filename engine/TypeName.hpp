#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The demangled type name with its namespaces ("ZUV::Utility::Foo").
std::string FullTypeName(const std::type_info& type);
/// The demangled type name without namespaces or enclosing classes ("Foo").
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
