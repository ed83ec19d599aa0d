/*
 * Opens each font on first request and keeps it until the process-wide library is destroyed. Text
 * and Emoji both go through Open, which looks the file up with Find and logs a failure; the tried
 * flags make that happen once.
 */
#include "platform/render/FontLibrary.h"

#include "platform/core/Log.h"

#include <SDL2/SDL_ttf.h>

#include <filesystem>

namespace platform::render {

namespace {
const std::vector<std::string> TextFolders = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                              "/usr/share/fonts/TTF", "/usr/local/share/fonts"};
const std::vector<std::string> EmojiFolders = {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/noto",
                                               "/usr/share/fonts/google-noto-emoji", "/usr/local/share/fonts"};
constexpr int FirstTextSize = 36;
} // namespace

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

// After a failed start _ready stays false: Open then returns nullptr without searching, and the
// destructor leaves out TTF_Quit.
FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Fonts cannot start: ") + TTF_GetError());
        return;
    }
    _ready = true;
}

// Fonts are closed first, as they must not outlive SDL_ttf.
FontLibrary::~FontLibrary() {
    if (_text)
        TTF_CloseFont(_text);
    if (_emoji)
        TTF_CloseFont(_emoji);
    if (_ready)
        TTF_Quit();
}

std::string FontLibrary::Find(const std::string& fileName, const std::vector<std::string>& folders) {
    // With an error code, a folder that cannot be examined counts as a miss instead of throwing.
    std::error_code ec;
    for (const auto& folder : folders) {
        const std::string path = folder + "/" + fileName;
        if (std::filesystem::is_regular_file(path, ec))
            return path;
    }
    return {};
}

TTF_Font* FontLibrary::Open(const std::string& fileName, const std::vector<std::string>& folders, int size,
                            const char* package) {
    if (!_ready)
        return nullptr;
    const std::string path = Find(fileName, folders);
    if (path.empty()) {
        std::string looked;
        for (const auto& f : folders)
            looked += (looked.empty() ? "" : ", ") + f;
        Log::Error("Font " + fileName + " not found in " + looked + " (install " + package + ")");
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font)
        Log::Error("Font " + path + " cannot be opened: " + TTF_GetError());
    return font;
}

TTF_Font* FontLibrary::Text(int pixelSize) {
    if (!_textTried) {
        // Set before the attempt, so a missing font is not searched for and logged at every call.
        _textTried = true;
        _text = Open("DejaVuSans.ttf", TextFolders, FirstTextSize, "fonts-dejavu-core");
        _textSize = FirstTextSize;
    }
    if (!_text || pixelSize < 1)
        return nullptr;
    // Every size shares this one face, so a call for 20 also resizes the pointer handed out
    // earlier for 36: ask again before drawing at another size. _textSize follows only a
    // successful change, so a refused size is tried again next time.
    if (pixelSize != _textSize && TTF_SetFontSize(_text, pixelSize) == 0)
        _textSize = pixelSize;
    return _text;
}

TTF_Font* FontLibrary::Emoji() {
    if (!_emojiTried) {
        _emojiTried = true;
        _emoji = Open("NotoColorEmoji.ttf", EmojiFolders, EmojiBitmapSize, "fonts-noto-color-emoji");
    }
    return _emoji;
}

} // namespace platform::render
