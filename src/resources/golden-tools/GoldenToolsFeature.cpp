/*
 * Defines the facade's constructor and destructor, both with default behaviour.
 */
#include "resources/golden-tools/GoldenToolsFeature.h"

namespace GoldenTools {

GoldenToolsFeature::GoldenToolsFeature() = default;
GoldenToolsFeature::~GoldenToolsFeature() = default;

} // namespace GoldenTools
