#pragma once
// ParticleEmitter: a small 2D particle system for line-clear streaks, combo
// flames and celebration bursts. Plain value: the owner updates it with the
// frame time and draws it through the renderer; it registers nothing.

#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "engine/Renderer.h"

namespace engine {

struct ParticleSettings {
    Color startColor{255, 255, 255, 255};
    Color endColor{255, 255, 255, 0};  // colour at the end of a particle's life
    float lifetimeSeconds = 1.0f;
    float lifetimeJitter = 0.0f;  // +- seconds
    float speedMin = 50.0f;       // units a second
    float speedMax = 150.0f;
    float directionDegrees = -90.0f;  // 0 = right, -90 = up (y points down)
    float spreadDegrees = 360.0f;     // full cone width around the direction
    float sizeStart = 16.0f;          // diameter, units
    float sizeEnd = 0.0f;
    Vec2 gravity{0.0f, 0.0f};   // units a second squared
    Vec2 area{0.0f, 0.0f};      // emission box centred on the emitter (a streak: {640, 0})
    int burstCount = 0;         // particles emitted at once when started
    float ratePerSecond = 0;    // continuous emission while running
    float durationSeconds = 0;  // how long the rate runs after start; 0: until stop()
    int maxParticles = 500;
    float localScale = 1.0f;  // scales positions, speeds and sizes around the emitter
};

// Draws each particle as a filled circle, or as `texture` when one is set.
class ParticleEmitter {
public:
    explicit ParticleEmitter(ParticleSettings settings = {}, std::uint64_t seed = 1);

    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }
    void setPosition(Vec2 p) { position_ = p; }
    Vec2 position() const { return position_; }
    void setTexture(TextureId texture) { texture_ = texture; }

    // Emits the burst and starts the rate (if any).
    void start();
    // Ends emission; living particles finish their lives.
    void stop();
    // Emits `count` particles now.
    void burst(int count);
    // Advances emission and particles by `dtSeconds` (ignored when <= 0).
    void update(float dtSeconds);
    // Draws in the coordinate system `xform` maps from (the emitter's parent).
    void draw(Renderer& renderer, const Affine& xform = {}) const;

    bool isEmitting() const { return emitting_; }
    // Emitting, or particles still alive: the owner may drop it when false.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

private:
    struct Particle {
        Vec2 pos;  // relative to the emitter, before local scale
        Vec2 vel;
        float age = 0;
        float life = 1;
    };

    ParticleSettings settings_;
    Random random_;  // its own source: effects never disturb the game's draws
    Vec2 position_;
    TextureId texture_ = 0;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emitTime_ = 0;  // seconds since start
    float emitDebt_ = 0;  // fractional particles owed by the rate
};

}  // namespace engine
