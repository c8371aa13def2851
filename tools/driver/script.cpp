/*
 * Turns one line of text into one action of the driver. runScriptLine trims the line and cuts it
 * into a verb and the rest, and carryOut picks the action by the verb and by how many numbers
 * follow it. What the action prints comes back as text, while a line that is not understood, or a
 * warning logged meanwhile, becomes an Error.
 */
#include "driver/script.h"

namespace kiv {

// Also sent with the error for a line that is not understood, so a verb added to carryOut belongs
// here too.
const char* const scriptHelp = R"(Lines, read from standard input:
  tap NAME | tap X Y            NAME is an outlet, a callback or a shown text; NAME#2, A/B
  hold NAME SECONDS | hold X Y SECONDS
  drag X Y X Y [SECONDS]
  type TEXT                     \n is Return, \b Backspace
  wait SECONDS | until TEXT
  open SCREEN | page NUMBER     a screen of the registry, or a page of the root scene
  set KEY VALUE | knobs         the state of the stand-in core, and what can be set
  set pin GETTER[(ARGS)] VALUE  the client is told VALUE by that getter of the data or player services, for the
                                rest of the run: "set pin GetAccountGold 500", "set pin GetItemAmountByType(29) 3",
                                "set pin GetAccountEnergy 3,90", "set pin getPlayerName Ser Aldric"; without
                                (ARGS) every call, and every overload; the stand-in answers all else
  set unpin GETTER|all
  restart                       a new client on the same save
  tree | log | shot FILE        what is visible; requests, events and sounds since the last log; a PNG)";

namespace {

/// Empty unless every word is a number.
std::vector<double> numbersIn(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& word : split(text, " ")) {
        const auto number = parseNumber(word);
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::string carryOut(Driver& game, std::string_view verb, std::string_view rest) {
    // The count tells a point from a name: "160 284" gives two numbers, while "Page 2" gives none
    // because one word is not a number.
    const std::vector<double> n = numbersIn(rest);
    const std::size_t lastBlank = rest.rfind(' ');
    // Names may hold blanks, so the seconds are split off at the last one: "Sign in 2" is "Sign
    // in" for 2 seconds. parseNumber gets that blank too and has to accept it in front.
    const auto lastNumber = lastBlank == std::string_view::npos ? std::nullopt : parseNumber(rest.substr(lastBlank));
    if (verb == "tap" && n.size() == 2) {
        game.tap(Vec2(n[0], n[1]));
    } else if (verb == "tap") {
        // A control that cannot be tapped is reported as printed text and not thrown, so a script
        // goes on after it.
        if (!game.tap(rest)) return format("\"%s\" is covered or disabled\n", rest);
    } else if (verb == "hold" && n.size() == 3) {
        game.hold(Vec2(n[0], n[1]), n[2]);
    } else if (verb == "hold" && lastNumber) {
        game.hold(rest.substr(0, lastBlank), *lastNumber);
    } else if (verb == "drag" && (n.size() == 4 || n.size() == 5)) {
        game.drag({n[0], n[1]}, {n[2], n[3]}, n.size() == 5 ? n[4] : 0.25);
    } else if (verb == "type") {
        // The two typed characters \n become one line break, and \b one backspace. The line was
        // trimmed before, so blanks at either end of the text are not typed.
        game.type(replaceAll(replaceAll(rest, "\\n", "\n"), "\\b", "\b"));
    } else if (verb == "wait" && n.size() == 1) {
        game.wait(n[0]);
    } else if (verb == "until") {
        game.until(rest);
    } else if (verb == "open") {
        game.open(rest);
    } else if (verb == "page" && n.size() == 1) {
        game.page(static_cast<int>(n[0]));
    } else if (verb == "set") {
        game.set(rest);
    } else if (verb == "restart") {
        game.restart();
    } else if (verb == "shot") {
        game.shot(std::string(rest));
    } else if (verb == "knobs") {
        return joinLines(game.knobs());
    } else if (verb == "tree") {
        return game.tree();
    } else if (verb == "log") {
        // The journal is turned into text before it is cleared, so the next "log" prints only what
        // came after this one.
        const std::string lines = joinLines(game.journal());
        game.clearJournal();
        return lines;
    } else {
        // Known verbs with the wrong arguments end here as well, such as "wait soon", which has no
        // number.
        throw Error(format("The line is not understood.\n%s", scriptHelp));
    }
    return {};
}

}  // namespace

std::string runScriptLine(Driver& game, std::string_view line) {
    line = trimmed(line);
    if (line.empty() || line.starts_with('#')) return {};
    // Without a blank, find gives npos, for which substr would throw; the size instead makes
    // "tree" a verb with an empty rest.
    const std::size_t blank = std::min(line.find(' '), line.size());
    std::string printed = carryOut(game, line.substr(0, blank), trimmed(line.substr(blank)));
    // Checked after the action, so a warning fails the very line that caused it. The printed text
    // is then lost, and an action that throws skips this check.
    if (const auto warnings = game.takeWarnings(); !warnings.empty())
        throw Error("Warnings were logged:\n" + joinLines(warnings));
    return printed;
}

}  // namespace kiv
