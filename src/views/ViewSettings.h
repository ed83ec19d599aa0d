// The scheduling settings of one screen: its priority (a higher value is more important) and its
// properties. A screen's record carries its own; the views settings asset holds the fallback entries.
#pragma once

#include "views/EnumView.h"
#include "views/EnumViewProperty.h"

#include <algorithm>
#include <vector>

namespace Views::Data {

struct ViewSettings {
    EnumView type = EnumView::None;
    float priority = 0.0f;
    std::vector<EnumViewProperty> properties;

    bool Has(EnumViewProperty property) const {
        return std::find(properties.begin(), properties.end(), property) != properties.end();
    }

    template <class V> void Fields(V& v) {
        v("type", type);
        v("priority", priority);
        v("properties", properties);
    }
};

} // namespace Views::Data
