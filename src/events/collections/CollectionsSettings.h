// The collections window's look: sizes of its rows and cells. Read from data/settings/CollectionsSettings.json.
#pragma once

namespace Collections::Settings {

struct CollectionsSettings {
    float rowHeight = 300.0f;
    float cellSize = 110.0f;
    float cellSpacing = 14.0f;
    int cellsPerLine = 4;

    template <class V> void Fields(V& v) {
        v("rowHeight", rowHeight);
        v("cellSize", cellSize);
        v("cellSpacing", cellSpacing);
        v("cellsPerLine", cellsPerLine);
    }
};

} // namespace Collections::Settings
