#pragma once
// Scripted input: a plain-text list of pointer and key commands played
// against game time (`--input-script FILE`).
//
// One command a line; coordinates in design units (720 wide), times in seconds:
//   wait SECONDS             tap X Y          press X Y      move X Y
//   release X Y              drag X1 Y1 X2 Y2 SECONDS        key NAME
//   screenshot FILE          quit
// Blank lines are skipped; `#` at the start of a line or after a space starts
// a comment. NAME and FILE are the rest of the line (key names may hold spaces).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScriptCommand {
    enum class Kind { Wait, Tap, Press, Move, Release, Drag, Key, Screenshot, Quit };
    Kind kind = Kind::Wait;
    float x = 0, y = 0;    // tap, press, move, release; drag start
    float x2 = 0, y2 = 0;  // drag end
    double seconds = 0;    // wait, drag
    std::string text;      // key name, screenshot file
    int line = 0;          // 1-based source line
    friend bool operator==(const ScriptCommand&, const ScriptCommand&) = default;
};

struct ScriptError {
    int line = 0;         // 1-based
    std::string message;  // "unknown command \"jump\"", ...
    friend bool operator==(const ScriptError&, const ScriptError&) = default;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;  // empty when any line is bad
    std::vector<ScriptError> errors;      // every bad line, in order
    bool ok() const { return errors.empty(); }
};

// Parses a whole script, checking every line, so that one run shows every
// mistake.
ParsedScript parseInputScript(std::string_view text);

// Reads and parses a script file. nullopt, with "FILE:LINE: message" logged as
// an error for each bad line, for an unreadable file or any bad line.
std::optional<std::vector<ScriptCommand>> loadInputScript(const std::filesystem::path& file);

}  // namespace engine
