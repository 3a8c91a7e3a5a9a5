#pragma once
// EffectInstance: one particle emitter hosted by a graph (ui::Graph::host),
// the way the board's line streaks and other screens' effects are shown.
//
// The hosting graph owns it: it is updated every frame while hosted and
// destroyed with the graph, so its particles never outlive their holder.

#include "engine/Particles.h"
#include "ui/Graph.h"

namespace board {

class EffectInstance final : public ui::Hosted {
public:
    explicit EffectInstance(engine::ParticleSettings settings) : emitter_(settings) {}

    engine::ParticleEmitter& emitter() { return emitter_; }
    void update(float dtSec) override { emitter_.update(dtSec); }
    void draw(engine::Renderer& r, const engine::Affine& xform, float /*alpha*/) override {
        emitter_.draw(r, xform);
    }

private:
    engine::ParticleEmitter emitter_;
};

}  // namespace board
