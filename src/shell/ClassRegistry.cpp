/*
 * Collects address and factory pairs in call order and replays them to the UI toolkit in that
 * order, keeping the list afterwards.
 */
#include "shell/ClassRegistry.h"

namespace shell {

ClassRegistry& ClassRegistry::Instance() {
    static auto* instance = new ClassRegistry;  // never destroyed: rows outlive every scene
    return *instance;
}

void ClassRegistry::add(std::string url, ui::ClassFactory factory) {
    rows_.push_back({std::move(url), std::move(factory)});
}

void ClassRegistry::registerAll() const {
    for (const auto& row : rows_)
        ui::registerClass(row.url, row.factory);
}

}  // namespace shell
