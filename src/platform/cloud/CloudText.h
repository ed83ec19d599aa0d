// One text of the cloud user data, made once and shared, never changed: copying a CloudText copies a
// pointer, so a save text (about 200 KB) goes from the saver through the cloud write's command, the account's
// cache and the request without a copy. A new value is a new CloudText. It reads as a const std::string&.
#pragma once

#include "platform/core/ThreadPool.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class CloudText {
public:
    // A text this large is let go of on a worker when it was made there (platform::ThreadPool::Drop): freed on
    // the main thread it goes back to the worker's heap, and the allocator may hand that heap's free top back
    // to the system in the same call. Below it a text is freed where it is.
    static constexpr size_t LargeText = 64 * 1024;

    CloudText() = default;
    CloudText(std::string text) : _text(std::make_shared<const std::string>(std::move(text))) {}
    CloudText(const char* text) : CloudText(std::string(text)) {}
    // Shares the given text; null reads as the empty text.
    CloudText(std::shared_ptr<const std::string> text) : _text(std::move(text)) {}

    const std::string& str() const { return _text ? *_text : Empty(); }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }
    // Null for the empty text made by the default constructor.
    const std::shared_ptr<const std::string>& Shared() const { return _text; }
    // Hands over this holder's share of the text; it reads as the empty text after.
    std::shared_ptr<const std::string> Release() { return std::move(_text); }

    bool empty() const { return str().empty(); }
    size_t size() const { return str().size(); }

    friend bool operator==(const CloudText& a, const CloudText& b) { return a._text == b._text || a.str() == b.str(); }
    friend bool operator==(const CloudText& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const CloudText& a, const char* b) { return a.str() == b; }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    std::shared_ptr<const std::string> _text;
};

// Lets go of a holder's share of a text: a text of LargeText or more is let go of on a worker of `pool`
// (so that, made there, it is freed there too), a smaller one here and now.
template <class Text> void LetGoOf(ThreadPool& pool, std::shared_ptr<Text>&& text) {
    if (text && text->size() >= CloudText::LargeText)
        pool.Drop(std::move(text));
    text.reset();
}

} // namespace platform
