/*
 * Finds parts in the settings by a linear scan, by id or by address.
 */
#include "mini-games/alchemy/AlchemyInternalFeature.h"

namespace Alchemy {

const AlchemyInternalFeature::PartSettings* AlchemyInternalFeature::PartById(const std::string& id) const {
    for (const PartSettings& part : settings.parts)
        if (part.id == id)
            return &part;
    return settings.parts.empty() ? nullptr : &settings.parts.front();
}

// Compares addresses, not ids, so a copy of a part gives -1, as does null.
int AlchemyInternalFeature::PartIndex(const PartSettings* part) const {
    for (size_t i = 0; i < settings.parts.size(); ++i)
        if (&settings.parts[i] == part)
            return static_cast<int>(i);
    return -1;
}

} // namespace Alchemy
