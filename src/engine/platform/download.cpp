/*
 * Brings in one file at a time in small steps, from a web server through libcurl or from a local
 * folder, and hands the bytes to the caller's sink as they come. `DownloadSource::at` picks the
 * kind of source, `open` starts a download, and the caller then repeats `step` until it is no
 * longer `Running`. Web downloads borrow the multi handle of their server, which is why they must
 * be destroyed before it and must not overlap. Failures to load the library or to open a file
 * surface in `step`, not in `open`.
 */
#include "engine/platform/download.h"

#include <curl/curl.h>

#include <fstream>

#include "engine/base/log.h"
#include "engine/platform/late_library.h"

namespace kiv {
namespace {

// These two are `long` because curl's option call is variadic and reads a `long` for numeric
// options; an `int` passed there would be undefined.
constexpr long connectSeconds = 10;
constexpr long stalledSeconds = 20;
// Bounds the work of one step, so that a fast server cannot hold up the frame for as long as data
// keeps coming.
constexpr int webRoundsPerStep = 16;
constexpr std::size_t localBytesPerStep = 512 * 1024;

/// The web library, loaded when the first web download is asked for: most starts fetch nothing, and it brings
/// dozens of libraries of its own.
struct Curl {
    // The types come from curl's own header, which keeps the pointers in line with the real
    // signatures, while `decltype` alone creates no link-time need for the library.
    decltype(&::curl_easy_init) easyInit;
    decltype(&::curl_easy_cleanup) easyCleanup;
    decltype(&::curl_easy_setopt) setOption;
    decltype(&::curl_easy_escape) escape;
    decltype(&::curl_easy_strerror) describe;
    decltype(&::curl_free) free;
    decltype(&::curl_multi_init) multiInit;
    decltype(&::curl_multi_cleanup) multiCleanup;
    decltype(&::curl_multi_add_handle) add;
    decltype(&::curl_multi_remove_handle) remove;
    decltype(&::curl_multi_perform) perform;
    decltype(&::curl_multi_info_read) readMessage;

    /// Null when the library is missing, and then every web download fails.
    static const Curl* loaded() {
        return lateCalls<Curl>({"libcurl.so.4", "libcurl.so"}, "update: the web library",
                               [](LateLibrary& library, Curl& curl) {
                                   // Each pointer is paired with its symbol by hand, so a new
                                   // member above needs its own line here.
                                   library.find(curl.easyInit, "curl_easy_init");
                                   library.find(curl.easyCleanup, "curl_easy_cleanup");
                                   library.find(curl.setOption, "curl_easy_setopt");
                                   library.find(curl.escape, "curl_easy_escape");
                                   library.find(curl.describe, "curl_easy_strerror");
                                   library.find(curl.free, "curl_free");
                                   library.find(curl.multiInit, "curl_multi_init");
                                   library.find(curl.multiCleanup, "curl_multi_cleanup");
                                   library.find(curl.add, "curl_multi_add_handle");
                                   library.find(curl.remove, "curl_multi_remove_handle");
                                   library.find(curl.perform, "curl_multi_perform");
                                   library.find(curl.readMessage, "curl_multi_info_read");
                               });
    }
};

// Takes over a text that curl allocated, which only curl's own free function may release. Null
// gives an empty string, and freeing null does nothing.
std::string takeCurlText(const Curl& curl, char* text) {
    std::string result = text ? text : "";
    curl.free(text);
    return result;
}

/// Decodes %XX as an address does, leaving any other character as it stands.
std::string unescaped(std::string_view text) {
    const auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must exist and be hexadecimal, so "100%" and "%zz" stay as they are. "%20"
        // gives 2 * 16 + 0 = 32, a space, and the index then skips the two digits.
        if (text[i] == '%' && i + 2 < text.size() && digit(text[i + 1]) >= 0 && digit(text[i + 2]) >= 0) {
            result += static_cast<char>(digit(text[i + 1]) * 16 + digit(text[i + 2]));
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

/// What is opened when the web library could not be loaded.
class FailedDownload final : public Download {
public:
    // Failing at the first step lets `WebServer::open` return a real object even without the
    // library, so callers have no null to handle.
    StepResult step() override { return StepResult::Failed; }
};

class WebDownload final : public Download {
public:
    WebDownload(const Curl& curl, CURLM* multi, std::string url, const std::string& name, Sink sink)
        : curl_(curl), easy_(curl.easyInit()), multi_(multi), name_(name), sink_(std::move(sink)) {
        if (url.ends_with('/')) url.pop_back();
        // Each part of the name is escaped by itself, as escaping the whole would turn its slashes
        // into %2F. "maps/a b" is added as "/maps/a%20b".
        for (const std::string& step : split(name, "/")) {
            url += '/' + takeCurlText(curl_, curl_.escape(easy_, step.c_str(), 0));
        }
        // Curl copies string options, so `url` may end with the constructor.
        curl_.setOption(easy_, CURLOPT_URL, url.c_str());
        // Without this, the page a server sends with a 404 would reach the sink as if it were the
        // file.
        curl_.setOption(easy_, CURLOPT_FAILONERROR, 1L);
        curl_.setOption(easy_, CURLOPT_NOSIGNAL, 1L);
        // Checks the certificate's chain of trust, and the next line that it was issued for this
        // host; each is needed for the other to mean anything.
        curl_.setOption(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_.setOption(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        // Otherwise giving up would wait for a name lookup that hangs.
        curl_.setOption(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_.setOption(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_.setOption(easy_, CURLOPT_MAXREDIRS, 5L);
        // A redirect leads neither to a local file nor off an encrypted connection.
        curl_.setOption(easy_, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
        curl_.setOption(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_.setOption(easy_, CURLOPT_CONNECTTIMEOUT, connectSeconds);
        // With the next line, gives up a transfer that stays below one byte a second for
        // `stalledSeconds`. A slow but moving download has no overall time limit.
        curl_.setOption(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_.setOption(easy_, CURLOPT_LOW_SPEED_TIME, stalledSeconds);
        curl_.setOption(easy_, CURLOPT_WRITEFUNCTION, &WebDownload::receive);
        // Curl keeps this pointer until the handle is cleaned up, so the object must stay at its
        // address.
        curl_.setOption(easy_, CURLOPT_WRITEDATA, this);
        curl_.add(multi_, easy_);
    }

    ~WebDownload() override {
        // The handle must leave the multi handle before it is cleaned up. This also ends a
        // transfer given up halfway.
        curl_.remove(multi_, easy_);
        curl_.easyCleanup(easy_);
    }

    StepResult step() override {
        int running = 1;
        // Set so that the first round runs; after that, only a round in which `receive` was called
        // earns another. If three rounds bring data and the fourth none, the step ends after four
        // with `Running`.
        received_ = true;
        for (int round = 0; round < webRoundsPerStep && running && received_; ++round) {
            received_ = false;
            if (curl_.perform(multi_, &running) != CURLM_OK) return StepResult::Failed;
        }
        if (running) return StepResult::Running;

        int queued = 0;
        // The first message is taken to be this download's own, which holds because the server
        // runs one at a time. The message is used up by reading: a further step after `Done` would
        // find none and report `Failed`.
        const CURLMsg* message = curl_.readMessage(multi_, &queued);
        const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
        if (result == CURLE_OK) return StepResult::Done;
        logInfo("update: %s: %s", name_, curl_.describe(result));
        return StepResult::Failed;
    }

private:
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* self) {
        auto& download = *static_cast<WebDownload*>(self);
        download.received_ = true;
        // Returning fewer bytes than were offered makes curl abort the transfer, which is how a
        // sink's refusal reaches `step` as an error.
        return download.sink_({data, size}) ? size : 0;
    }

    const Curl& curl_;
    CURL* easy_;
    CURLM* multi_;
    std::string name_;  ///< For the log, where the address does not belong: it may hold a password.
    Sink sink_;
    bool received_ = false;
};

/// Keeps the connection from one file to the next: a handshake costs more than a frame.
class WebServer final : public DownloadSource {
public:
    explicit WebServer(std::string url) : url_(std::move(url)), curl_(Curl::loaded()) {
        // `multi_` stays null both when the library is missing and when curl cannot make a handle,
        // so `open` and the destructor test only that.
        if (curl_) multi_ = curl_->multiInit();
    }

    ~WebServer() override {
        if (multi_) curl_->multiCleanup(multi_);
    }

    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    std::unique_ptr<Download> open(const std::string& name, Download::Sink sink) override {
        if (!multi_) return std::make_unique<FailedDownload>();
        return std::make_unique<WebDownload>(*curl_, multi_, url_, name, std::move(sink));
    }

private:
    std::string url_;
    const Curl* curl_;
    CURLM* multi_ = nullptr;
};

/// Read here, since curl would read a whole "file:" address within one frame.
class LocalDownload final : public Download {
public:
    LocalDownload(const std::string& path, Sink sink) : file_(path, std::ios::binary), sink_(std::move(sink)) {}

    StepResult step() override {
        if (!file_.is_open()) return StepResult::Failed;
        std::string bytes(localBytesPerStep, '\0');
        // A short last block sets the stream's fail bit as well as its end bit, so only `bad` is
        // taken as an error. A file of exactly 1 MiB takes three steps: two full blocks, then an
        // empty one that finds the end and still goes to the sink.
        file_.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(file_.gcount()));
        if (file_.bad() || !sink_(bytes)) return StepResult::Failed;
        return file_.eof() ? StepResult::Done : StepResult::Running;
    }

private:
    std::ifstream file_;
    Sink sink_;
};

class LocalFolder final : public DownloadSource {
public:
    explicit LocalFolder(std::string path) : path_(std::move(path)) {}

    std::unique_ptr<Download> open(const std::string& name, Download::Sink sink) override {
        return std::make_unique<LocalDownload>(path_ + '/' + name, std::move(sink));
    }

private:
    std::string path_;
};

std::string folderOf(std::string_view base) {
    if (!base.starts_with("file:")) return std::string(base);
    // Dropping 7 or 5 characters leaves the path with its leading slash in either form of the
    // prefix. Only such addresses are decoded; in a plain folder name "%20" stays as it is.
    base.remove_prefix(base.starts_with("file://") ? 7 : 5);
    return unescaped(base);
}

}  // namespace

std::unique_ptr<DownloadSource> DownloadSource::at(const std::string& base) {
    if (base.starts_with("http://") || base.starts_with("https://")) return std::make_unique<WebServer>(base);
    return std::make_unique<LocalFolder>(folderOf(base));
}

}  // namespace kiv
