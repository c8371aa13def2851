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

/// The pairs of shown texts inside `root` that are drawn one over the other, as "first / second".
inline std::vector<std::string> overlappingTexts(const Node& root) {
    std::vector<const Label*> labels;
    for (const Node* node : survey::shownNodes()) {
        const auto* label = dynamic_cast<const Label*>(node);
        if (label && !label->text().empty() && label->isInside(root) && !textBox(*label).empty()) labels.push_back(label);
    }
    std::vector<std::string> found;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            if (textBox(*labels[i]).overlaps(textBox(*labels[j]))) {
                found.push_back(labels[i]->text() + " / " + labels[j]->text());
            }
        }
    }
    return found;
}

}  // namespace kiv
