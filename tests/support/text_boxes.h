#pragma once

#include <string>
#include <vector>

#include "client/screen.h"
#include "driver/survey.h"

namespace kiv {

/// Where a label's text itself is drawn on the canvas, within its box and what cuts it off.
inline Rect textBox(const Label& label) {
    const Rect box = label.sceneBox();
    const float scale = label.size().width > 0 ? box.width / label.size().width : 1;
    const Size text{label.textSize().width * scale, label.textSize().height * scale};
    float x = box.x + (box.width - text.width) / 2;
    if (label.align() == Align::Left) x = box.x;
    if (label.align() == Align::Right) x = box.right() - text.width;
    return Rect{x, box.y + (box.height - text.height) / 2, text.width, text.height}.intersection(label.sceneClip());
}

/// The pairs of shown texts, labels and marked-up texts, inside `root` that are drawn one over the other, as
/// "first / second".
inline std::vector<std::string> overlappingTexts(const Node& root) {
    struct Shown {
        std::string text;
        Rect box;
    };
    std::vector<Shown> texts;
    for (const Node* node : survey::shownNodes()) {
        if (!node->isInside(root)) continue;
        Shown shown;
        if (const auto* label = dynamic_cast<const Label*>(node)) {
            shown = {label->text(), textBox(*label)};
        } else if (const auto* rich = dynamic_cast<const RichText*>(node)) {
            shown = {rich->text(), rich->sceneBox().intersection(rich->sceneClip())};
        }
        if (!shown.text.empty() && !shown.box.empty()) texts.push_back(shown);
    }
    std::vector<std::string> found;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[i].box.overlaps(texts[j].box)) found.push_back(texts[i].text + " / " + texts[j].text);
        }
    }
    return found;
}

}  // namespace kiv
