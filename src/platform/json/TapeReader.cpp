// The tape reader's complaints: the path kept on the stack becomes the named field of the error text.
#include "platform/json/TapeReader.h"

namespace platform::json::detail {

void SetPath(ReadErrors& errors, const PathLink* path) {
    size_t depth = 0;
    for (const PathLink* link = path; link != nullptr; link = link->parent)
        ++depth;
    errors.path.resize(depth);
    for (const PathLink* link = path; link != nullptr; link = link->parent)
        errors.path[--depth] = link->segment;
}

void Complain(ReadErrors& errors, const PathLink* path, std::string_view what) {
    SetPath(errors, path);
    errors.Add(what);
    errors.path.clear();
}

void Complain(ReadErrors& errors, const PathLink* path, std::string_view what, const Tape::Token& found) {
    SetPath(errors, path);
    errors.AddFound(what, Tape::TypeName(found.kind));
    errors.path.clear();
}

} // namespace platform::json::detail
