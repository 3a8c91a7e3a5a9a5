#include "meta/internal/Texts.h"

#include <string>

#include "shell/UIHelper.h"
#include "ui/Label.h"
#include "ui/TextField.h"

namespace meta::internal {

void translate(ui::Component& parent, std::string_view path, std::string_view key) {
    ui::Object* target = parent.child<ui::Object>(path);
    std::string text = shell::UIHelper::GetTranslation(key);
    if (text.empty())
        return;
    if (auto* field = dynamic_cast<ui::TextField*>(target))
        field->setText(std::move(text));
    else if (auto* label = dynamic_cast<ui::Label*>(target))
        label->setTitle(std::move(text));
    else
        throw ui::MissingChildError(parent.resourceUrl() + ": '" + std::string(path) +
                                    "' is no text, label or button");
}

}  // namespace meta::internal
