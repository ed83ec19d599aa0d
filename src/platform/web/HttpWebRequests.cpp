/*
 * Carries each request from the calling thread to a worker and its answer back to the main thread.
 * The three public calls differ only in what they pass to Send, which checks the offline state and
 * the URL before it queues a job. The job opens the web module if that has not happened yet,
 * fetches, and parses JSON when asked. Every outcome, early failures included, takes the same way
 * back through the main-thread queue.
 */
#include "platform/web/HttpWebRequests.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ThreadPool.h"
#include "platform/web/HttpFetch.h"

#include <cctype>
#include <filesystem>
#include <mutex>

#include <dlfcn.h>

namespace platform {

namespace {

struct SplitUrl {
    std::string origin; // scheme://host[:port]
    std::string target; // path and query, at least "/"
};

// Refuses spaces, control characters, DEL and all bytes outside ASCII. A line break in particular
// would otherwise end up inside the request's own header text.
bool IsUrlCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7f && c != '\\';
}

// Only plain http and https addresses with printable characters and no user part are sent.
std::optional<SplitUrl> Split(const std::string& url) {
    size_t schemeEnd = 0;
    if (url.rfind("http://", 0) == 0)
        schemeEnd = 7;
    else if (url.rfind("https://", 0) == 0)
        schemeEnd = 8;
    else
        return std::nullopt;
    for (char c : url)
        if (!IsUrlCharacter(c))
            return std::nullopt;
    const size_t authorityEnd = url.find_first_of("/?#", schemeEnd);
    // Without a delimiter authorityEnd is npos; npos less schemeEnd is still longer than any
    // string, so substr takes everything to the end.
    const std::string authority = url.substr(schemeEnd, authorityEnd - schemeEnd);
    if (authority.empty() || authority.find('@') != std::string::npos)
        return std::nullopt;
    SplitUrl out{url.substr(0, schemeEnd) + authority, "/"};
    // The fragment is cut off, as it is not sent to a server, and a bare query gets a leading
    // slash: "?x=1#top" becomes "/?x=1", while "#top" alone leaves the target at "/".
    if (authorityEnd != std::string::npos) {
        std::string rest = url.substr(authorityEnd);
        rest = rest.substr(0, rest.find('#'));
        if (!rest.empty())
            out.target = rest.front() == '/' ? rest : "/" + rest;
    }
    return out;
}

WebJsonResponse Failure(WebErrorCode code, std::string message) {
    WebJsonResponse out;
    out.error = code;
    out.errorMessage = std::move(message);
    return out;
}

} // namespace

namespace {

// Opens the module beside the running program only: never a name the library search path or the working
// folder could answer with another file. Null, with `failure` set, when it cannot.
HttpFetchFunction OpenHttpFetch(std::string& failure) {
    // The link names the running executable itself, whatever the working folder or the name it was
    // started by.
    std::error_code ec;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        failure = "The web module cannot be found: " + ec.message();
        return nullptr;
    }
    const std::string path = (program.parent_path() / HttpFetchModuleName).string();
    // RTLD_NOW resolves the module's symbols at once, so a missing library shows up here as an
    // error and not in the middle of a request. RTLD_LOCAL keeps its symbols out of later lookups
    // by other libraries.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = dlerror();
        failure = "The web module " + path + " cannot be opened: " + (why ? why : "unknown error");
        return nullptr;
    }
    auto entry = reinterpret_cast<HttpFetchFunction>(dlsym(module, HttpFetchEntryName));
    if (!entry)
        failure = "The web module " + path + " has no entry point";
    return entry;
}

} // namespace

// The first caller opens the module while other threads wait in call_once. Afterwards the statics
// are only read, so no lock is needed. A failure is kept as well: it is logged once, there is no
// second try, and each later call gets the same text.
HttpFetchFunction LoadHttpFetch(std::string& error) {
    static std::once_flag once;
    static HttpFetchFunction entry = nullptr;
    static std::string failure;
    std::call_once(once, [] {
        entry = OpenHttpFetch(failure);
        if (!entry)
            Log::Error(failure + "; every web request fails");
    });
    if (!entry)
        error = failure;
    return entry;
}

HttpWebRequests::HttpWebRequests(Engine& engine)
    : _engine(engine), _alive(std::make_shared<bool>(true)), _workers(std::make_unique<ThreadPool>(2)) {}

// The flag is cleared first, so that answers posted while the workers finish are already marked as
// dropped when the main thread reaches them.
HttpWebRequests::~HttpWebRequests() {
    *_alive = false;
    _workers.reset();
}

bool HttpWebRequests::IsOffline() const {
    return _offline || _engine.GetDevice().reachability == NetworkReachability::NotReachable;
}

void HttpWebRequests::WaitIdle() {
    _workers->WaitIdle();
}

// The wrapper accepts an empty callback and narrows the WebJsonResponse that Send works with to
// its WebResponse base.
void HttpWebRequests::GetText(const std::string& url, double timeoutSeconds, TextCallback done) {
    Send(Method::Get, url, timeoutSeconds, false, [done = std::move(done)](const WebJsonResponse& r) {
        if (done)
            done(r);
    });
}

void HttpWebRequests::GetJson(const std::string& url, double timeoutSeconds, JsonCallback done) {
    Send(Method::Get, url, timeoutSeconds, true, [done = std::move(done)](const WebJsonResponse& r) {
        if (done)
            done(r);
    });
}

void HttpWebRequests::Head(const std::string& url, double timeoutSeconds, TextCallback done) {
    Send(Method::Head, url, timeoutSeconds, false, [done = std::move(done)](const WebJsonResponse& r) {
        if (done)
            done(r);
    });
}

// Does the checks on the calling thread and leaves the network and parsing to a worker. Failures
// found here are posted too and not returned, so a caller sees one kind of answer.
void HttpWebRequests::Send(Method method, const std::string& url, double timeoutSeconds, bool parseJson,
                           std::function<void(const WebJsonResponse&)> done) {
    MainThreadQueue& mainThread = _engine.MainThread();
    // An answer that reaches the main thread after this object is gone is dropped, so a caller's chain of
    // requests (the country lookup) never calls into a destroyed object.
    auto answer = [&mainThread, alive = _alive, done = std::move(done)](WebJsonResponse response) {
        // The lambda holds its own share of the flag, which therefore outlives this object and can
        // still be read after the destructor has run.
        mainThread.Post([alive, done, response = std::move(response)] {
            if (*alive)
                done(response);
        });
    };
    // Checked before the URL, so a malformed address requested while offline is reported as
    // Offline.
    if (IsOffline()) {
        answer(Failure(WebErrorCode::Offline, "No network connection"));
        return;
    }
    auto split = Split(url);
    if (!split) {
        answer(Failure(WebErrorCode::InvalidUrl, "Only http:// and https:// addresses can be requested"));
        return;
    }
    // Zero, a negative number or NaN fails the comparison and gets the default.
    const double seconds = timeoutSeconds > 0 ? timeoutSeconds : DefaultWebTimeoutSeconds;
    // The job captures values and the answer function but not this, so it touches no member from
    // the worker thread.
    _workers->Queue([method, split = std::move(*split), seconds, parseJson, answer = std::move(answer)] {
        std::string loadError;
        const HttpFetchFunction fetch = LoadHttpFetch(loadError);
        if (!fetch) {
            answer(Failure(WebErrorCode::ConnectionFailed, loadError));
            return;
        }
        // Seconds become whole microseconds: 2.5 gives 2500000.
        HttpFetchRequest request{method == Method::Head, split.origin, split.target,
                                 static_cast<int64_t>(seconds * 1e6)};
        HttpFetchAnswer result;
        fetch(request, result);
        if (!result.answered) {
            answer(Failure(result.error, result.errorMessage));
            return;
        }
        WebJsonResponse response;
        response.status = result.status;
        response.body = std::move(result.body);
        // The body of a 404 or 500 is often an HTML page, so it is left unparsed; json stays null
        // and the status tells the story.
        if (parseJson && response.Succeeded()) {
            // The last argument turns exceptions off: bad input yields a discarded value instead
            // of a throw on the worker thread.
            response.json = nlohmann::json::parse(response.body, nullptr, false);
            if (response.json.is_discarded()) {
                // Callers get a plain null in place of the discarded marker. The status stays,
                // say, 200 and the body is kept, but the error code makes Succeeded false.
                response.json = nullptr;
                response.error = WebErrorCode::InvalidJson;
                response.errorMessage = "The answer is not JSON";
            }
        }
        answer(std::move(response));
    });
}

} // namespace platform
