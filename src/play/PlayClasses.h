#pragma once
// The play screens' component classes for their UI package items.

namespace shell {
class ClassRegistry;
}

namespace play {

// Adds play's rows to `rows`, in the start-up order. Each screen's classes
// go here as one block, in the order of the registration table.
void addPlayClasses(shell::ClassRegistry& rows);

}  // namespace play
