#pragma once
// EffectHolder: shows one named particle effect inside a graph of a screen or
// widget, the way every play effect is shown.
//
// The graph hosts the effect (ui::Graph::host) at BoardView's display scale,
// so the graph owns it: it is updated while hosted and destroyed with the
// graph. Showing another effect or clearing the holder destroys the previous
// one at once. The holder watches the graph weakly; once the graph is
// disposed every call does nothing, so a holder may outlive its graph.

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class ParticleEmitter;
}
namespace ui {
class Graph;
}
namespace board {
class EffectInstance;
}

namespace play {

class EffectHolder {
public:
    explicit EffectHolder(ui::Graph& graph);

    // Shows the effect `name` of the effect table, started, in place of the
    // one shown. An empty name clears the holder. A name the table lacks is
    // logged and leaves the holder as it was. False when nothing was shown.
    bool show(std::string_view name);
    // Destroys the effect shown, if any.
    void clear();

    bool hasEffect() const;
    // The name of the effect shown; empty when none.
    const std::string& effectName() const { return name_; }
    // The effect shown, or nullptr.
    board::EffectInstance* effect() const;
    ui::Graph* graph() const { return graph_.lock().get(); }

    // Adapts an effect authored for a 9 : 16 screen to this one: local
    // scaling, its scale multiplied by the board's screen scale.
    static void scaleEffect(engine::ParticleEmitter& effect);

private:
    std::weak_ptr<ui::Graph> graph_;
    std::string name_;
};

}  // namespace play
