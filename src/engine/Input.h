#pragma once
// Pointer (mouse and touch) and key events, in design units (720 x H).

#include <string>

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int pointerId = 0;  // 0 for the mouse; touch ids otherwise
    float x = 0;
    float y = 0;
};

struct KeyEvent {
    std::string name;  // SDL key name, e.g. "Escape", "Space", "F1"
    bool down = true;
};

}  // namespace engine
