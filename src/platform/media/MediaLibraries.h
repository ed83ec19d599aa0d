// SDL and its font (SDL2_ttf), picture (SDL2_image) and sound (SDL2_mixer) libraries are not linked into
// the game: together they pull in about eighty shared libraries (X11, Wayland, PulseAudio, FluidSynth, the
// image codecs...) whose loading and relocation were a quarter of a headless start. Each SDL function the
// game calls is a small stub of ours under the function's own name (MediaFunctions.def lists them); its first
// call opens the function's library, looks the function up and points the stub straight at it, so later
// calls cost one indirect jump. A start that draws, plays and saves no picture never opens them.
//
// Contract:
// - A library is opened at most once, by whichever stub is called first (thread-safe); the stubs never
//   change a call's arguments or result.
// - A library or function that cannot be found ends the process with a message naming both, as the dynamic
//   loader did when the game was linked against them (exit status 127).
// - Only x86-64 Linux has the stubs; elsewhere the build links the libraries as before.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform::media {

// The libraries opened so far (their file names), in the order they were opened.
std::vector<std::string> OpenedLibraries();

// Looks every listed function up in its library without changing any stub; returns the names not found
// (empty when every stub can be bound).
std::vector<std::string> MissingFunctions();

// Points every stub back at its binder, as before its first call, and returns how many there are (0 where
// the libraries are linked). For the tests of the first call; nothing else may call it.
size_t UnbindForTest();

} // namespace platform::media
