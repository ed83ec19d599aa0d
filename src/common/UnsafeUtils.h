// Lookups that only the authoring tools can answer (the project's assets by type, used by the table
// importer). In the game they always answer nothing.
#pragma once

namespace Common {

class UnsafeUtils {
public:
    class Editor {
    public:
        // The project's asset of type T; nullptr in the game.
        template <class T> static T* GetAssetOfType() { return nullptr; }
    };
};

} // namespace Common
