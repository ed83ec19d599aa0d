#include "platform/media/MediaLibraries.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string_view>

#include <dlfcn.h>
#include <unistd.h>

namespace platform::media {
namespace {

struct Library {
    std::string_view prefix; // the functions' common prefix
    const char* file;        // the library's run-time name
    void* handle = nullptr;
    bool tried = false;
};

std::mutex& LibrariesMutex() {
    static std::mutex mutex;
    return mutex;
}

std::array<Library, 4>& Libraries() {
    // Told apart by their functions' prefixes, which no two share.
    static std::array<Library, 4> libraries{{
        {"TTF_", "libSDL2_ttf-2.0.so.0"},
        {"IMG_", "libSDL2_image-2.0.so.0"},
        {"Mix_", "libSDL2_mixer-2.0.so.0"},
        {"SDL_", "libSDL2-2.0.so.0"},
    }};
    return libraries;
}

std::vector<std::string>& OpenedOrder() {
    static std::vector<std::string> order;
    return order;
}

Library* LibraryOf(std::string_view function) {
    for (Library& library : Libraries())
        if (function.substr(0, library.prefix.size()) == library.prefix)
            return &library;
    return nullptr;
}

// Opens the library once; null when it cannot be opened (the caller reports it). Holds the mutex.
void* Open(Library& library) {
    if (!library.tried) {
        library.tried = true;
        library.handle = dlopen(library.file, RTLD_NOW | RTLD_LOCAL);
        if (library.handle)
            OpenedOrder().emplace_back(library.file);
    }
    return library.handle;
}

constexpr const char* ListedFunctions[] = {
#define MEDIA_FUNCTION(name) #name,
#include "platform/media/MediaFunctions.def"
#undef MEDIA_FUNCTION
};

[[noreturn]] void Fail(const char* function, const char* file, const char* reason) {
    // The log may itself need what is missing, so this goes straight to the standard error.
    std::fprintf(stderr, "merge-game: cannot call %s: %s%s%s\n", function, file ? file : "no library",
                 reason ? ": " : "", reason ? reason : "");
    std::fflush(stderr);
    _exit(127);
}

} // namespace

std::vector<std::string> OpenedLibraries() {
    std::lock_guard lock(LibrariesMutex());
    return OpenedOrder();
}

std::vector<std::string> MissingFunctions() {
    std::vector<std::string> missing;
#if MERGE_LAZY_MEDIA
    std::lock_guard lock(LibrariesMutex());
    for (const char* function : ListedFunctions) {
        Library* library = LibraryOf(function);
        void* handle = library ? Open(*library) : nullptr;
        if (!handle || !dlsym(handle, function))
            missing.emplace_back(function);
    }
#endif
    return missing;
}

} // namespace platform::media

#if MERGE_LAZY_MEDIA

// Called by a stub's first call with the stub's slot and the function's name: opens the library, looks the
// function up, points the slot at it and returns it for the stub to jump to.
extern "C" __attribute__((visibility("hidden"))) void* merge_media_bind(void** slot, const char* function) {
    using namespace platform::media;
    std::lock_guard lock(LibrariesMutex());
    Library* library = LibraryOf(function);
    if (!library)
        Fail(function, nullptr, "no library has this prefix");
    void* handle = Open(*library);
    if (!handle)
        Fail(function, library->file, dlerror());
    void* target = dlsym(handle, function);
    if (!target)
        Fail(function, library->file, "the library has no such function");
    __atomic_store_n(slot, target, __ATOMIC_RELEASE);
    return target;
}

// The stubs. Each function F has a slot that first points at F's binder: the binder passes the slot (r11)
// and the name (r10), two registers no call passes arguments in, to the shared resolver, which keeps every
// argument register (the integer ones, al's count of vector registers for variadic calls, xmm0-7), asks
// merge_media_bind for the target and jumps to it as if the caller had called it directly.
#define MEDIA_FUNCTION(name)                                                                                    \
    ".pushsection .rodata\n"                                                                                    \
    "merge_media_name_" #name ": .asciz \"" #name "\"\n"                                                        \
    ".popsection\n"                                                                                             \
    ".pushsection .data\n"                                                                                      \
    ".p2align 3\n"                                                                                              \
    "merge_media_slot_" #name ": .quad merge_media_binder_" #name "\n"                                          \
    ".popsection\n"                                                                                             \
    ".globl " #name "\n"                                                                                        \
    ".type " #name ", @function\n"                                                                              \
    ".p2align 4\n" #name ":\n"                                                                                  \
    "    endbr64\n"                                                                                             \
    "    jmp *merge_media_slot_" #name "(%rip)\n"                                                               \
    ".size " #name ", .-" #name "\n"                                                                            \
    "merge_media_binder_" #name ":\n"                                                                           \
    "    endbr64\n"                                                                                             \
    "    lea merge_media_slot_" #name "(%rip), %r11\n"                                                          \
    "    lea merge_media_name_" #name "(%rip), %r10\n"                                                          \
    "    jmp merge_media_resolve\n"                                                                            \
    ".pushsection merge_media_stubs, \"aw\"\n"                                                                  \
    "    .quad merge_media_slot_" #name ", merge_media_binder_" #name "\n"                                        \
    ".popsection\n"

asm(".text\n"
    ".p2align 4\n"
    "merge_media_resolve:\n"
    // Entered by a jump from a call: the stack is 8 past a 16-byte boundary; one push and eight make it 16.
    "    push %rbp\n"
    "    mov %rsp, %rbp\n"
    "    push %rdi\n"
    "    push %rsi\n"
    "    push %rdx\n"
    "    push %rcx\n"
    "    push %r8\n"
    "    push %r9\n"
    "    push %rax\n"
    "    push %r11\n"
    "    sub $128, %rsp\n"
    "    movdqu %xmm0, 0(%rsp)\n"
    "    movdqu %xmm1, 16(%rsp)\n"
    "    movdqu %xmm2, 32(%rsp)\n"
    "    movdqu %xmm3, 48(%rsp)\n"
    "    movdqu %xmm4, 64(%rsp)\n"
    "    movdqu %xmm5, 80(%rsp)\n"
    "    movdqu %xmm6, 96(%rsp)\n"
    "    movdqu %xmm7, 112(%rsp)\n"
    "    mov %r11, %rdi\n"
    "    mov %r10, %rsi\n"
    "    call merge_media_bind\n"
    "    mov %rax, %r11\n"
    "    movdqu 0(%rsp), %xmm0\n"
    "    movdqu 16(%rsp), %xmm1\n"
    "    movdqu 32(%rsp), %xmm2\n"
    "    movdqu 48(%rsp), %xmm3\n"
    "    movdqu 64(%rsp), %xmm4\n"
    "    movdqu 80(%rsp), %xmm5\n"
    "    movdqu 96(%rsp), %xmm6\n"
    "    movdqu 112(%rsp), %xmm7\n"
    "    add $128, %rsp\n"
    "    pop %r10\n"
    "    pop %rax\n"
    "    pop %r9\n"
    "    pop %r8\n"
    "    pop %rcx\n"
    "    pop %rdx\n"
    "    pop %rsi\n"
    "    pop %rdi\n"
    "    pop %rbp\n"
    "    jmp *%r11\n"
#include "platform/media/MediaFunctions.def"
);

#undef MEDIA_FUNCTION

namespace {

// Every stub's slot and binder, gathered by the linker into one section.
struct StubEntry {
    void** slot;
    void* binder;
};

} // namespace

extern "C" __attribute__((visibility("hidden"))) const StubEntry __start_merge_media_stubs[];
extern "C" __attribute__((visibility("hidden"))) const StubEntry __stop_merge_media_stubs[];

namespace platform::media {

size_t UnbindForTest() {
    size_t count = 0;
    for (const StubEntry* e = __start_merge_media_stubs; e != __stop_merge_media_stubs; ++e, ++count)
        __atomic_store_n(e->slot, e->binder, __ATOMIC_RELEASE);
    return count;
}

} // namespace platform::media

#else

namespace platform::media {

size_t UnbindForTest() { return 0; }

} // namespace platform::media

#endif
