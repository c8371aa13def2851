#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kiv {

/// How far a piece of work has come that is done a little each frame.
enum class StepResult { Running, Done, Failed };

/// One file on its way in, from a web server or a local folder.
class Download {
public:
    /// Takes the next bytes; false gives the download up.
    using Sink = std::function<bool(std::string_view)>;

    /// `base` is an "http:", "https:" or "file:" URL or a folder; `name` is a plain relative name.
    static std::unique_ptr<Download> open(const std::string& base, const std::string& name, Sink sink);
    virtual ~Download() = default;

    /// Passes on what has arrived. Never waits.
    virtual StepResult step() = 0;
};

}  // namespace kiv
