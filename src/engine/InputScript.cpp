/*
 * Turns a text script, one command per line, into a list of commands for playback. Each line loses
 * its comment and outer whitespace, is matched by name against a table of argument shapes, and
 * then has its numbers or text checked. Errors are collected with their line numbers across the
 * whole script, so one run reports them all, and a single error discards every command. Tokens are
 * views into the script text, which must outlive the parsing; text kept in a command is copied.
 */
#include "engine/InputScript.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Drops a comment: `#` at the start or after whitespace.
std::string_view stripComment(std::string_view s) {
    // A `#` inside a word is kept: "screenshot a#b.png # note" still names a#b.png.
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '#' && (i == 0 || isSpace(s[i - 1])))
            return s.substr(0, i);
    return s;
}

// Runs of whitespace count as one separator, so no token is empty.
std::vector<std::string_view> split(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isSpace(s[i]))
            ++i;
        std::size_t start = i;
        while (i < s.size() && !isSpace(s[i]))
            ++i;
        if (i > start)
            out.push_back(s.substr(start, i - start));
    }
    return out;
}

// The whole token must be a finite number. "12px" fails because parsing stops before its end, and
// "inf" and "nan" parse but are refused by the finite check.
std::optional<double> number(std::string_view token) {
    double v = 0;
    const char* end = token.data() + token.size();
    auto [ptr, ec] = std::from_chars(token.data(), end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v))
        return std::nullopt;
    return v;
}

struct Spec {
    const char* name;
    ScriptCommand::Kind kind;
    int numbers;  // numeric arguments
    bool text;    // takes the rest of the line as text
};

// Adding a command takes a row here and, unless it takes text or a single x and y, a case in
// parseLine's switch.
const Spec kSpecs[] = {
    {"wait", ScriptCommand::Kind::Wait, 1, false},
    {"tap", ScriptCommand::Kind::Tap, 2, false},
    {"press", ScriptCommand::Kind::Press, 2, false},
    {"move", ScriptCommand::Kind::Move, 2, false},
    {"release", ScriptCommand::Kind::Release, 2, false},
    {"drag", ScriptCommand::Kind::Drag, 5, false},
    {"key", ScriptCommand::Kind::Key, 0, true},
    {"screenshot", ScriptCommand::Kind::Screenshot, 0, true},
    {"quit", ScriptCommand::Kind::Quit, 0, false},
};

// Parses one non-empty line; returns an error message or empty.
std::string parseLine(std::string_view line, ScriptCommand& cmd) {
    // The line must be trimmed and non-empty: front() needs a token, and the text branch below
    // assumes that the name starts at offset 0.
    auto tokens = split(line);
    const std::string_view name = tokens.front();
    const Spec* spec = nullptr;
    for (const auto& s : kSpecs)
        if (name == s.name)
            spec = &s;
    if (!spec)
        return "unknown command \"" + std::string(name) + "\"";
    cmd.kind = spec->kind;

    if (spec->text) {
        // Taken from the line and not from the tokens, so inner spaces survive: "key Left Shift"
        // gives "Left Shift".
        std::string_view rest = trim(line.substr(name.size()));
        if (rest.empty())
            return std::string(name) + " needs a " +
                   (cmd.kind == ScriptCommand::Kind::Key ? "key name" : "file name");
        cmd.text = std::string(rest);
        return {};
    }
    const int given = static_cast<int>(tokens.size()) - 1;
    if (given != spec->numbers)
        return std::string(name) + " takes " + std::to_string(spec->numbers) + " number" +
               (spec->numbers == 1 ? "" : "s") + ", got " + std::to_string(given);
    // Must hold the largest number count in kSpecs, which is the 5 of drag: start x and y, end x
    // and y, then seconds.
    double v[5] = {};
    for (int i = 0; i < spec->numbers; ++i) {
        auto n = number(tokens[static_cast<std::size_t>(i) + 1]);
        if (!n)
            return "not a number: \"" + std::string(tokens[static_cast<std::size_t>(i) + 1]) + "\"";
        v[i] = *n;
    }
    switch (cmd.kind) {
        case ScriptCommand::Kind::Wait:
            if (v[0] < 0)
                return "wait needs a time of 0 or more";
            cmd.seconds = v[0];
            break;
        case ScriptCommand::Kind::Drag:
            if (v[4] < 0)
                return "drag needs a time of 0 or more";
            cmd.x = static_cast<float>(v[0]);
            cmd.y = static_cast<float>(v[1]);
            cmd.x2 = static_cast<float>(v[2]);
            cmd.y2 = static_cast<float>(v[3]);
            cmd.seconds = v[4];
            break;
        case ScriptCommand::Kind::Quit:
            break;
        // Tap, press, move and release arrive here, each with just a point. Key and screenshot
        // have already returned above.
        default:
            cmd.x = static_cast<float>(v[0]);
            cmd.y = static_cast<float>(v[1]);
            break;
    }
    return {};
}

}  // namespace

ParsedScript parseInputScript(std::string_view text) {
    ParsedScript out;
    int lineNo = 0;
    std::size_t pos = 0;
    // The last line needs no newline: `nl` becomes the text size and `pos` moves one past it,
    // which ends the loop. Text that ends in a newline yields one more empty line, which is
    // skipped.
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos)
            nl = text.size();
        std::string_view line = trim(stripComment(text.substr(pos, nl - pos)));
        // Counted before blank lines are skipped, so the numbers match those in an editor.
        ++lineNo;
        pos = nl + 1;
        if (line.empty())
            continue;
        ScriptCommand cmd;
        cmd.line = lineNo;
        if (std::string error = parseLine(line, cmd); !error.empty())
            out.errors.push_back({lineNo, std::move(error)});
        else
            out.commands.push_back(std::move(cmd));
    }
    // Half a script would play something else than was written.
    if (!out.errors.empty())
        out.commands.clear();
    return out;
}

// An unreadable file and a script with errors both give nullopt, so the caller never gets a
// partial script. The log has the details, one entry for each faulty line.
std::optional<std::vector<ScriptCommand>> loadInputScript(const std::filesystem::path& file) {
    auto text = readFile(file);
    if (!text) {
        logError("script", file.string(), ": cannot be read");
        return std::nullopt;
    }
    ParsedScript parsed = parseInputScript(*text);
    if (!parsed.ok()) {
        for (const ScriptError& e : parsed.errors)
            logError("script", file.string(), ":", e.line, ": ", e.message);
        return std::nullopt;
    }
    return std::move(parsed.commands);
}

}  // namespace engine
