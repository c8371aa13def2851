/*
 * Gives engine tests a running director without a real clock or input: the constructor puts an
 * empty scene in place, and tests then step frames, send touches and collect notes through the
 * helpers.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/runtime.h"

namespace kiv {

/// The engine alone, with an empty scene running and a list of what has happened.
class Stage : public testing::Test {
protected:
    Stage() {
        director().replaceScene(makeNode<Scene>());
        frames(1);
    }

    Scene& scene() { return *director().runningScene(); }
    void frames(int count) {
        while (count-- > 0) runtime_.step();
    }
    // Down and up both arrive before the one frame that follows.
    void tap(Vec2 point) {
        director().touchDown(point);
        director().touchUp(point);
        frames(1);
    }
    void drag(Vec2 from, Vec2 to, int steps = 10) {
        director().touchDown(from);
        for (int step = 1; step <= steps; ++step) {
            // The cast keeps the division from being one of integers, which would give 0 until the
            // last step.
            director().touchMove(from + (to - from) * (static_cast<float>(step) / steps));
            frames(1);
        }
        director().touchUp(to);
        frames(1);
    }

    auto note(std::string line) {
        return [this, line] { notes_.push_back(line); };
    }
    /// What was noted since the last call, joined by blanks.
    std::string noted() {
        std::string joined;
        // The exchange empties the list as it is read, so each call starts afresh.
        for (const std::string& line : std::exchange(notes_, {})) joined += joined.empty() ? line : " " + line;
        return joined;
    }

    /// Puts a file among the resources.
    void provide(const std::string& name, std::string_view content) {
        writeFileAtomically(files().writablePath() + "/extra/" + name, content);
        files().addSearchPath(files().writablePath() + "/extra", true);
        purgeResourceCaches();
    }

    Button& addButton(Node& parent, Vec2 at, const std::string& name) {
        Button& button = parent.emplace<Button>();
        button.setSize({40, 40});
        button.setPosition(at);
        button.onPress(note(name));
        return button;
    }

private:
    std::vector<std::string> notes_;
    // Declared last, so it is destroyed before `notes_`, which callbacks may still write to while
    // the engine is taken down.
    Runtime runtime_;
};

}  // namespace kiv
