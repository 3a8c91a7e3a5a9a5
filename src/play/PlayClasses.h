#pragma once
// The play screens' component classes for their UI package items.

namespace shell {
class ClassRegistry;
}

namespace play {

// Adds play's rows to `rows`, in the start-up order of the game's class
// table. Every play component that the toolkit builds from a package item
// gets its row here (Classic, Adventure and Challenge alike), so the app
// calls this one function.
void addPlayClasses(shell::ClassRegistry& rows);

}  // namespace play
