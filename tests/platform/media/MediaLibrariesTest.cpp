#include "platform/media/MediaLibraries.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::Contains;
using ::testing::IsEmpty;

namespace {

TEST(MediaLibrariesTest, EveryListedFunctionIsInItsLibrary) {
    // A name misspelt in the list, or gone from an installed library, would end the game at its first call.
    EXPECT_THAT(platform::media::MissingFunctions(), IsEmpty());
}

TEST(MediaLibrariesTest, FirstCallsThroughTheStubsKeepTheirArgumentsAndResults) {
    if (platform::media::UnbindForTest() == 0)
        GTEST_SKIP() << "the media libraries are linked on this machine";
    // Each call below is its stub's first: integer, pointer and float arguments and the results must pass
    // through the binder untouched.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, 64);
    EXPECT_EQ(surface->h, 32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(SDL_RenderSetScale(renderer, 1.5f, 2.25f), 0);
    float x = 0, y = 0;
    SDL_RenderGetScale(renderer, &x, &y);
    EXPECT_FLOAT_EQ(x, 1.5f);
    EXPECT_FLOAT_EQ(y, 2.25f);
    EXPECT_EQ(SDL_SetRenderDrawColor(renderer, 10, 20, 30, 255), 0);
    const SDL_FRect box{2.5f, 3.5f, 4.0f, 5.0f};
    EXPECT_EQ(SDL_RenderFillRectF(renderer, &box), 0);
    SDL_RenderFlush(renderer);
    // The box, scaled, covers the surface's pixel (6, 10).
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(static_cast<Uint32*>(surface->pixels)[10 * surface->w + 6], surface->format, &r, &g, &b, &a);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b, 30);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    EXPECT_THAT(platform::media::OpenedLibraries(), Contains("libSDL2-2.0.so.0"));
}

} // namespace
