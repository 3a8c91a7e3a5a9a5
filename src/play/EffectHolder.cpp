/*
 * Looks up an effect by name, builds and starts an instance, and hands it to a graph. The graph
 * keeps the instance while the holder keeps the name, and each access locks the weak reference
 * first.
 */
#include "play/EffectHolder.h"

#include "board/ScreenScale.h"
#include "board/view/BoardView.h"
#include "board/view/EffectInstance.h"
#include "engine/Log.h"
#include "play/EffectTable.h"
#include "ui/Graph.h"

namespace play {

// shared_from_this() needs a graph that is already owned by a shared_ptr.
EffectHolder::EffectHolder(ui::Graph& graph)
    : graph_(std::static_pointer_cast<ui::Graph>(graph.shared_from_this())) {}

bool EffectHolder::show(std::string_view name) {
    auto graph = graph_.lock();
    if (!graph || graph->isDisposed())
        return false;
    if (name.empty()) {
        clear();
        return false;
    }
    // The lookup comes before the graph or name_ is touched, which is why an unknown name leaves
    // the current effect running.
    const engine::ParticleSettings* settings = findEffect(name);
    if (!settings) {
        engine::logError("effects", "no effect named '", name, "'");
        return false;
    }
    auto instance = std::make_unique<board::EffectInstance>(*settings);
    scaleEffect(instance->emitter());
    instance->emitter().start();
    graph->host(std::move(instance), board::BoardView::kEffectDisplayScale);
    name_ = std::string(name);
    return true;
}

void EffectHolder::clear() {
    name_.clear();
    if (auto graph = graph_.lock(); graph && !graph->isDisposed())
        graph->host(nullptr);
}

bool EffectHolder::hasEffect() const {
    return effect() != nullptr;
}

board::EffectInstance* EffectHolder::effect() const {
    auto graph = graph_.lock();
    if (!graph || graph->isDisposed())
        return nullptr;
    // Null when the graph hosts nothing or something other than an effect.
    return dynamic_cast<board::EffectInstance*>(graph->hosted());
}

void EffectHolder::scaleEffect(engine::ParticleEmitter& effect) {
    effect.settings().localScale *= board::GetScreenScale();
}

}  // namespace play
