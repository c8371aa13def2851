#include "engine/render/drawing_buffer.h"

#include <GLES2/gl2.h>

#include <array>

namespace kiv {

// A pixel outside the buffer is not read: what was in its place stays. Two different marks tell that from a pixel
// that happens to hold one of them.
bool drawingBufferHolds(Size pixels) {
    if (pixels.empty()) return true;
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const auto corner = [&](std::array<GLubyte, 4> mark) {
        glReadPixels(static_cast<GLint>(pixels.width) - 1, static_cast<GLint>(pixels.height) - 1, 1, 1, GL_RGBA,
                     GL_UNSIGNED_BYTE, mark.data());
        return mark;
    };
    constexpr std::array<GLubyte, 4> first{1, 2, 3, 4}, second{254, 253, 252, 251};
    const bool holds = corner(first) != first || corner(second) != second;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    return holds;
}

}  // namespace kiv
