// The growing text the JSON printer writes into: a string with its own fill mark, so that appending a
// character or a short piece is a bounds check and a copy, and taking back a member the save form leaves out
// is moving the mark. Used by Dump and the direct record writers.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace platform::json::detail {

class TextOut {
public:
    explicit TextOut(size_t expected = 0);
    // Writes into the room of a text given back (its old content is overwritten), so that a text made again
    // and again at about the same size needs no new memory.
    explicit TextOut(std::string&& reuse);

    size_t Size() const { return _used; }
    void Put(char c) {
        if (_used == _text.size())
            Grow(1);
        _text[_used++] = c;
    }
    void Put(std::string_view piece) {
        if (piece.size() > _text.size() - _used)
            Grow(piece.size());
        std::memcpy(_text.data() + _used, piece.data(), piece.size());
        _used += piece.size();
    }
    // As Put, for a piece from which 16 bytes can be read whatever its size (a padded key): short pieces go
    // in with one fixed-size copy.
    void PutPadded(std::string_view piece) {
        if (piece.size() <= 16 && _text.size() - _used >= 16) {
            std::memcpy(_text.data() + _used, piece.data(), 16);
            _used += piece.size();
        } else {
            Put(piece);
        }
    }
    // Room for at most size bytes written in place; Commit says how many were.
    char* Room(size_t size) {
        if (size > _text.size() - _used)
            Grow(size);
        return _text.data() + _used;
    }
    void Commit(size_t size) { _used += size; }
    // Drops everything written after the first size bytes.
    void Truncate(size_t size) { _used = size; }
    std::string Take();

private:
    void Grow(size_t more);

    std::string _text; // its size is the room; the first _used bytes are written
    size_t _used = 0;
};

} // namespace platform::json::detail
