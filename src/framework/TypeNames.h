// Readable class names for the framework's messages: the demangled full name ("game::EnergyFeature") and
// the short one without namespaces ("EnergyFeature").
#pragma once

#include <string>
#include <typeinfo>

namespace framework {

std::string FullTypeName(const std::type_info& type);
// The same from a mangled name (std::type_index::name()).
std::string DemangledName(const char* mangled);
std::string ShortTypeName(const std::string& fullName);

} // namespace framework
