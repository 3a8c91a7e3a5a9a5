#pragma once
// The meta screens' component classes for their UI package items.

namespace shell {
class ClassRegistry;
}

namespace meta {

// Adds meta's rows to `rows`, in the start-up order of the game's class
// table; the app calls this one function.
void addMetaClasses(shell::ClassRegistry& rows);

}  // namespace meta
