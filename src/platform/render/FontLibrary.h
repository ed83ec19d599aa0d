// The two fonts of the game, found on the system at run time and opened once per process: DejaVu Sans
// for texts (one face, resized as needed) and Noto Color Emoji for item and icon pictures (a colour bitmap
// font, opened at its one bitmap size). A missing font is logged once with where it was looked for;
// texts or emoji then draw nothing, and nothing fails. Main thread only.
#pragma once

#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform::render {

class FontLibrary {
public:
    static constexpr int EmojiBitmapSize = 109;

    static FontLibrary& Shared();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The text face at the pixel size, or nullptr when the font is missing.
    TTF_Font* Text(int pixelSize);
    TTF_Font* Emoji();
    // The first folder that holds the file, + the file; empty when none does.
    static std::string Find(const std::string& fileName, const std::vector<std::string>& folders);

private:
    FontLibrary();
    TTF_Font* Open(const std::string& fileName, const std::vector<std::string>& folders, int size, const char* package);

    bool _ready = false;
    TTF_Font* _text = nullptr;
    int _textSize = 0;
    bool _textTried = false;
    TTF_Font* _emoji = nullptr;
    bool _emojiTried = false;
};

} // namespace platform::render
