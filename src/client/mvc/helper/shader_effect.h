#pragma once

#include "engine/base/log.h"
#include "engine/ui/sprite.h"

namespace kiv::GL_Shader {

enum class EffectType { none = 0, gray = 1 };

/// Draws a sprite or a button with an effect of the renderer's. Throws `Error` for any other node.
inline void setEffectOnTarget(Node& target, EffectType effect = EffectType::none) {
    if (!dynamic_cast<Sprite*>(&target)) throw Error("被渲染的对象不能为空");
    target.setGrey(effect == EffectType::gray);
}

}  // namespace kiv::GL_Shader
