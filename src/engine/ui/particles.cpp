/*
 * Simulates short-lived copies of a picture and draws them faded and scaled by age. The
 * constructor registers `advance` for each frame; it moves and ages the particles, drops the spent
 * ones, throws new ones and finally removes the node.
 */
#include "engine/ui/particles.h"

#include "engine/base/log.h"
#include "engine/render/canvas.h"
#include "engine/runtime.h"
#include "engine/scene/director.h"

namespace kiv {

Particles::Particles(std::string_view picture)
    : picture_(runtime().art().picture(picture)), random_(director().frameCount()) {
    // Without an emitter `advance` is not registered, so the node stays empty and does not remove
    // itself.
    if (!picture_ || !picture_->emitter) {
        logWarning("The picture \"%s\" emits no particles", picture);
        return;
    }
    // The burst is owed from the start and thrown at the first `advance`, even if emitting was
    // stopped before.
    due_ = static_cast<float>(picture_->emitter->burst);
    everyFrame([this] { advance(); });
}

void Particles::advance() {
    const Picture::Emitter& emitter = *picture_->emitter;
    const auto step = static_cast<float>(director().deltaTime());
    for (Particle& particle : particles_) {
        particle.velocity.y -= emitter.gravity * step;
        particle.position = particle.position + particle.velocity * step;
        // Age is a share of the life: with a life of 2 seconds, half a second adds 0.25.
        particle.age += step / emitter.life;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= 1; });

    const auto spread = [this](float range) { return static_cast<float>(random_.unit() - 0.5) * range; };
    // The fraction left in `due_` carries over: a rate of 30 at 60 frames a second throws one
    // every second frame.
    for (due_ += emitting_ ? emitter.rate * step : 0; due_ >= 1; --due_) {
        const float speed = alongKeys(emitter.speed, static_cast<float>(random_.unit()));
        const Vec2 velocity = Transform::turned({0, 0, spread(emitter.spread) - emitter.angle}).flat({speed, 0});
        particles_.push_back({{spread(emitter.area.width), spread(emitter.area.height)}, velocity});
    }
    elapsed_ += step;
    // Negative seconds mean no end; 0 stops after the first step.
    if (emitter.seconds >= 0 && elapsed_ >= emitter.seconds) emitting_ = false;
    if (!emitting_ && particles_.empty()) remove();
}

void Particles::draw(Canvas& canvas) const {
    for (const Particle& particle : particles_) {
        // The size moves in steps, so that the atlas holds the picture only a few times.
        const float scale = std::ceil(alongKeys(picture_->emitter->scale, particle.age) * 8) / 8;
        Color color = tint();
        // Fades in over the first eighth of the life and out over the second half: ages 0.0625 and
        // 0.75 both give half the alpha.
        color.a = static_cast<std::uint8_t>(color.a * std::min({particle.age * 8, (1 - particle.age) * 2, 1.0f}));
        const Size size{picture_->size.width * scale, picture_->size.height * scale};
        canvas.drawPicture(*picture_, Rect::around(particle.position, size), color, picture_->emitter->additive);
    }
}

}  // namespace kiv
