/*
 * Fetches messages, fills number slots and writes the results into components found by path.
 */
#include "play/internal/Texts.h"

#include "data/GameModel.h"
#include "data/TileDropGame.h"
#include "ui/Component.h"
#include "ui/Label.h"
#include "ui/TextField.h"

namespace play::internal {

std::string countText(long long n) {
    return fillValue(kNumberFormat, std::to_string(n));
}

std::string fillValue(std::string_view format, std::string_view value) {
    constexpr std::string_view kSlot = "{0}";
    std::string out(format);
    // Only the first slot is filled, so "{0}/{0}" with "7" gives "7/{0}", and a slot inside the
    // value itself is not expanded.
    if (const auto at = out.find(kSlot); at != std::string::npos)
        out.replace(at, kSlot.size(), value);
    return out;
}

std::string message(const char* msgId) {
    return data::TileDropGame::Instance().gameModel().GetMessage(msgId);
}

void setText(ui::Component& root, std::string_view path, const std::string& text) {
    ui::Object* o = root.findPath(path);
    // A path that finds nothing gives null, which fails both casts, so the call does nothing; an
    // object of neither type is skipped too.
    if (auto* field = dynamic_cast<ui::TextField*>(o))
        field->setText(text);
    else if (auto* label = dynamic_cast<ui::Label*>(o))
        label->setTitle(text);
}

void setMessage(ui::Component& root, std::string_view path, const char* msgId) {
    setText(root, path, message(msgId));
}

}  // namespace play::internal
