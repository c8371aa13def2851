#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kiv {

class Art;
class Figures;
class Fonts;
class LayoutLibrary;
class RasterCache;
class TextLibrary;

/// Stands between a control's press and what it does: it calls `press` to let the press through, or drops it.
using PressGate = std::function<void(const std::function<void()>& press)>;

/// Owns everything that the engine keeps: the director, files, settings and resource caches. One exists at a time,
/// and `director()`, `files()` and their kin answer for it. It needs no display.
class Runtime {
public:
    struct Options {
        /// Empty: the "assets" folder beside the program or above it.
        std::string assetDir;
        /// Empty: a temporary folder.
        std::string dataDir;
    };

    Runtime() : Runtime(Options{}) {}
    explicit Runtime(const Options& options);
    ~Runtime();

    /// One frame of the director, then the settings.
    void step();

    /// What the game supplies: the text behind "@5503" in a layout, and a button's touch-down sound.
    std::function<std::string(int languageId)> language;
    std::function<void(const std::string& sound)> playSound;
    /// The game's rule for presses: makes the gate that a control without one of its own takes at its first press.
    std::function<PressGate()> makePressGate;
    /// What the host supplies if it can draw: writes the running scene to a PNG file, or throws `Error`.
    std::function<void(const std::string& path)> saveScreenshot;

    Art& art() const;
    Figures& figures() const;
    Fonts& fonts() const;
    /// The pictures kept from the first screens of the last start. Shared, as pictures may still be drawn for a
    /// moment on other threads after this goes.
    const std::shared_ptr<RasterCache>& rasterCache() const;
    LayoutLibrary& layouts() const;
    TextLibrary& texts() const;

    struct Parts;
    Parts& parts() const { return *parts_; }

private:
    std::unique_ptr<Parts> parts_;
};

Runtime& runtime();

}  // namespace kiv
