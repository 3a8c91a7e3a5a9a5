#pragma once
// The component classes of the home and meta screens, for their UI package
// items.

namespace shell {
class ClassRegistry;
}

namespace meta {

// Adds the meta layer's rows to `rows`, in the start-up order.
void addMetaClasses(shell::ClassRegistry& rows);

}  // namespace meta
