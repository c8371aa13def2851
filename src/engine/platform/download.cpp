#include "engine/platform/download.h"

#include <curl/curl.h>

#include <fstream>

#include "engine/base/log.h"

namespace kiv {
namespace {

constexpr long connectSeconds = 10;
constexpr long stalledSeconds = 20;
constexpr int webRoundsPerStep = 16;
constexpr std::size_t localBytesPerStep = 512 * 1024;

std::string takeCurlText(char* text) {
    std::string result = text ? text : "";
    curl_free(text);
    return result;
}

class WebDownload final : public Download {
public:
    WebDownload(CURLM* multi, std::string url, const std::string& name, Sink sink)
        : multi_(multi), name_(name), sink_(std::move(sink)) {
        if (url.ends_with('/')) url.pop_back();
        for (const std::string& step : split(name, "/")) {
            url += '/' + takeCurlText(curl_easy_escape(easy_, step.c_str(), 0));
        }
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        // Otherwise giving up would wait for a name lookup that hangs.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 5L);
        // A redirect leads neither to a local file nor off an encrypted connection.
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, connectSeconds);
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, stalledSeconds);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &WebDownload::receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi_, easy_);
    }

    ~WebDownload() override {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    StepResult step() override {
        int running = 1;
        received_ = true;
        for (int round = 0; round < webRoundsPerStep && running && received_; ++round) {
            received_ = false;
            if (curl_multi_perform(multi_, &running) != CURLM_OK) return StepResult::Failed;
        }
        if (running) return StepResult::Running;

        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(multi_, &queued);
        const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
        if (result == CURLE_OK) return StepResult::Done;
        logInfo("update: %s: %s", name_, curl_easy_strerror(result));
        return StepResult::Failed;
    }

private:
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* self) {
        auto& download = *static_cast<WebDownload*>(self);
        download.received_ = true;
        return download.sink_({data, size}) ? size : 0;
    }

    CURL* easy_ = curl_easy_init();
    CURLM* multi_;
    std::string name_;  ///< For the log, where the address does not belong: it may hold a password.
    Sink sink_;
    bool received_ = false;
};

/// Keeps the connection from one file to the next: a handshake costs more than a frame.
class WebServer final : public DownloadSource {
public:
    explicit WebServer(std::string url) : url_(std::move(url)) {}

    std::unique_ptr<Download> open(const std::string& name, Download::Sink sink) override {
        return std::make_unique<WebDownload>(multi_.get(), url_, name, std::move(sink));
    }

private:
    std::string url_;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), &curl_multi_cleanup};
};

/// Read here, since curl would read a whole "file:" address within one frame.
class LocalDownload final : public Download {
public:
    LocalDownload(const std::string& path, Sink sink) : file_(path, std::ios::binary), sink_(std::move(sink)) {}

    StepResult step() override {
        if (!file_.is_open()) return StepResult::Failed;
        std::string bytes(localBytesPerStep, '\0');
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
    base.remove_prefix(base.starts_with("file://") ? 7 : 5);
    return takeCurlText(curl_easy_unescape(nullptr, std::string(base).c_str(), 0, nullptr));
}

}  // namespace

std::unique_ptr<DownloadSource> DownloadSource::at(const std::string& base) {
    if (base.starts_with("http://") || base.starts_with("https://")) return std::make_unique<WebServer>(base);
    return std::make_unique<LocalFolder>(folderOf(base));
}

}  // namespace kiv
