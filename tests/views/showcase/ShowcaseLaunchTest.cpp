#include "platform/storage/TempFolder.h"
#include "BuildPaths.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The red, green and blue of a pixel of a picture read from a file.
struct Rgb {
    int r, g, b;
};

Rgb PixelOf(SDL_Surface* rgba, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

bool Near(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

} // namespace

TEST(ShowcaseLaunch, AHeadlessRunOfTheSceneWritesItsPictureAtTheReferenceSize) {
    TempFolder folder;
    std::ofstream(folder.File("s")) << "frames 3\nclick Canvas/Buttons/ShowButton\nwait 1\nscreenshot "
                                    << folder.File("out.png") << "\n";
    const std::string command = std::string(MERGE_GAME_EXE) + " --headless --scene Showcase --data-dir " +
                                folder.File("data") + " --script " + folder.File("s") + " >" + folder.File("log.txt") +
                                " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    SDL_Surface* png = IMG_Load(folder.File("out.png").c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_TRUE(Near(PixelOf(rgba, 20, 1000), {0x2B, 0x3A, 0x4A})) << "background";
    EXPECT_TRUE(Near(PixelOf(rgba, 575, 255), {0x5C, 0xB8, 0x5C})) << "the fill button";
    EXPECT_TRUE(Near(PixelOf(rgba, 540, 1500), {0xFF, 0xF6, 0xE6})) << "the panel is in";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

TEST(ShowcaseLaunch, AnUnknownSceneIsRefused) {
    TempFolder folder;
    const std::string command = std::string(MERGE_GAME_EXE) + " --headless --frames 1 --scene Nowhere --data-dir " +
                                folder.File("data") + " 2>" + folder.File("err.txt");
    EXPECT_NE(std::system(command.c_str()), 0);
    std::ifstream err(folder.File("err.txt"));
    const std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("there is no scene named 'Nowhere'"), std::string::npos) << text;
}
