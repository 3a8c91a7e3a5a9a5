#pragma once
// The home and meta screens' component classes for their UI package items.

namespace shell {
class ClassRegistry;
}

namespace meta {

// Adds meta's rows to the start-up list, in their start-up order.
void addClassRows(shell::ClassRegistry& rows);

}  // namespace meta
