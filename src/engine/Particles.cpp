/*
 * Emits, moves and draws short-lived particles held in coordinates relative to the emitter, so
 * moving the emitter moves the living ones too. Both the starting burst and the steady rate create
 * particles through burst, which enforces the cap. update ages and removes particles before it
 * emits new ones; draw changes nothing and derives colour and size from age.
 */
#include "engine/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// b - a is computed as int, so fading down works: 255 to 0 at t = 0.25 gives 191.25, rounded to
// 191. Needs t within 0 to 1, which draw ensures.
std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings settings, std::uint64_t seed)
    : settings_(settings), random_(seed) {}

void ParticleEmitter::start() {
    emitting_ = settings_.ratePerSecond > 0;
    emitTime_ = 0;
    emitDebt_ = 0;
    burst(settings_.burstCount);
}

void ParticleEmitter::stop() {
    emitting_ = false;
}

void ParticleEmitter::burst(int count) {
    const int room = settings_.maxParticles - static_cast<int>(particles_.size());
    // Zero or negative room, as after maxParticles was lowered through settings(), makes the loop
    // run no times.
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.pos = Vec2{settings_.area.x * (random_.rangeFloat(0, 1) - 0.5f),
                     settings_.area.y * (random_.rangeFloat(0, 1) - 0.5f)};
        const float half = settings_.spreadDegrees * 0.5f;
        const float deg = settings_.directionDegrees + random_.rangeFloat(-half, half);
        const float rad = deg * std::numbers::pi_v<float> / 180.0f;
        const float speed = settings_.speedMax > settings_.speedMin
                                ? random_.rangeFloat(settings_.speedMin, settings_.speedMax)
                                : settings_.speedMin;
        p.vel = Vec2{std::cos(rad) * speed, std::sin(rad) * speed};
        const float jitter =
            settings_.lifetimeJitter > 0
                ? random_.rangeFloat(-settings_.lifetimeJitter, settings_.lifetimeJitter)
                : 0.0f;
        // The floor keeps life above zero, since draw divides by it.
        p.life = std::max(0.01f, settings_.lifetimeSeconds + jitter);
        particles_.push_back(p);
    }
}

void ParticleEmitter::update(float dt) {
    // Written as a negation so that NaN is refused too.
    if (!(dt > 0.0f))
        return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.vel.x += settings_.gravity.x * dt;
        p.vel.y += settings_.gravity.y * dt;
        p.pos.x += p.vel.x * dt;
        p.pos.y += p.vel.y * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

    if (emitting_) {
        float span = dt;
        if (settings_.durationSeconds > 0) {
            // Counts only the part of the frame inside the duration: with 1 s set, 0.9 s elapsed
            // and dt 0.25, span is 0.1.
            span = std::min(dt, std::max(0.0f, settings_.durationSeconds - emitTime_));
        }
        emitTime_ += dt;
        emitDebt_ += settings_.ratePerSecond * span;
        // 30 a second at dt 0.05 owes 1.5: one particle now, 0.5 carried to the next update, which
        // emits two. Particles refused by the cap are not owed again.
        const int whole = static_cast<int>(emitDebt_);
        emitDebt_ -= whole;
        burst(whole);
        if (settings_.durationSeconds > 0 && emitTime_ >= settings_.durationSeconds) {
            emitting_ = false;
        }
    }
}

void ParticleEmitter::draw(Renderer& renderer, const Affine& xform) const {
    const float s = settings_.localScale;
    // The rightmost applies first: particles are scaled around the emitter, then moved to
    // position_, then mapped by xform.
    const Affine local = xform * Affine::translate(position_.x, position_.y) * Affine::scale(s, s);
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        const Color c{lerpByte(settings_.startColor.r, settings_.endColor.r, t),
                      lerpByte(settings_.startColor.g, settings_.endColor.g, t),
                      lerpByte(settings_.startColor.b, settings_.endColor.b, t),
                      lerpByte(settings_.startColor.a, settings_.endColor.a, t)};
        const float size = settings_.sizeStart + (settings_.sizeEnd - settings_.sizeStart) * t;
        if (size <= 0.0f || c.a == 0)
            continue;
        const RectF r{p.pos.x - size * 0.5f, p.pos.y - size * 0.5f, size, size};
        if (texture_ != 0) {
            renderer.drawTexture(texture_, {}, r, local, c);
        } else {
            renderer.fillRect(r, local, c, size * 0.5f);
        }
    }
}

}  // namespace engine
