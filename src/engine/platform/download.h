#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kiv {

/// How far a piece of work has come that is done a little each frame.
enum class StepResult { Running, Done, Failed };

/// One file on its way in.
class Download {
public:
    /// Takes the next bytes; false gives the download up.
    using Sink = std::function<bool(std::string_view)>;

    virtual ~Download() = default;

    /// Passes on what has arrived. Never waits.
    virtual StepResult step() = 0;
};

/// A web server or a local folder. It serves one download at a time, and must outlive it.
class DownloadSource {
public:
    /// `base` is an "http:", "https:" or "file:" URL or a folder.
    static std::unique_ptr<DownloadSource> at(const std::string& base);
    virtual ~DownloadSource() = default;

    /// `name` is a plain relative name.
    virtual std::unique_ptr<Download> open(const std::string& name, Download::Sink sink) = 0;
};

}  // namespace kiv
