/*
 * Turns compiler type names into readable ones for messages, falling back to the mangled text when
 * demangling fails.
 */
#include "framework/TypeNames.h"

#include <cstdlib>
#include <cxxabi.h>

namespace framework {

std::string DemangledName(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    // __cxa_demangle allocates the result with malloc, so it is freed here once copied; freeing
    // null is harmless.
    std::free(demangled);
    return name;
}

std::string FullTypeName(const std::type_info& type) {
    return DemangledName(type.name());
}

std::string ShortTypeName(const std::string& fullName) {
    // Template arguments may hold "::" themselves; cut only at the last one outside angle brackets.
    int depth = 0;
    size_t cut = std::string::npos;
    for (size_t i = 0; i + 1 < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && fullName[i + 1] == ':')
            cut = i;
    }
    // "game::Box<a::B>" is cut at index 4 and gives "Box<a::B>"; a name without "::" comes back
    // whole.
    return cut == std::string::npos ? fullName : fullName.substr(cut + 2);
}

} // namespace framework
