/*
 * Each line of a script is cut into words, the first word is looked up in a table, and the
 * function found there runs against the game. A table entry's usage string gives the command's
 * name, the number of arguments it takes and the text of its error. The referee slot belongs to
 * the whole script, so a later line can print the tally of one that an earlier line set up. An
 * error ends the script at the line that caused it.
 */
#include "drive/Script.h"

#include <sstream>

#include "Platform/Core/ParseNumber.h"
#include "drive/Autoplay.h"
#include "drive/Monkey.h"
#include "drive/Playtest.h"
#include "drive/Referee.h"
#include "drive/State.h"

namespace Drive {
namespace {

/// Far beyond any run, and far below what a count of frames can hold.
constexpr double LargestNumber = 1e9;

/// One line: a command's name and its arguments.
class Call {
public:
    Call(GameRun& game, std::optional<Referee>& referee, std::ostream& answers, const std::string& line)
        : game(game), referee(referee), answers(answers) {
        // Without a '#', find gives npos and substr keeps the whole line. "wait 2 # settle" leaves
        // the words "wait" and "2".
        std::istringstream stream(line.substr(0, line.find('#')));
        for (std::string word; stream >> word;) words.push_back(word);
    }

    // The word must exist, which the argument count checked in Run ensures for required arguments;
    // optional ones come through Seconds.
    double Number(size_t position) const {
        const std::string& word = words[position];
        // The comparison is also false for NaN, so neither that nor an infinity gets through.
        if (const auto value = ParseNumber<double>(word); value && std::abs(*value) <= LargestNumber) return *value;
        throw CommandError(fmt::format("\"{}\" is not a usable number", word));
    }

    double Seconds(size_t position, double unlessGiven = 0) const {
        // Position 0 is the command's name. "until Home" has two words, so position 2 is missing
        // and the default of 30 applies.
        const double seconds = position < words.size() ? Number(position) : unlessGiven;
        if (seconds < 0) throw CommandError("a time cannot be negative");
        return seconds;
    }

    GameRun& game;
    std::optional<Referee>& referee;
    std::ostream& answers;
    std::vector<std::string> words;
};

// Scripts count y from the top, the game from the bottom: on a display 960 high, "touch 100 200"
// lands at (100, 760).
void Touch(const Call& call) { call.game.Touch({call.Number(1), Runtime::Current().display.size.y - call.Number(2)}); }

void PrintPlace(const Call& call) {
    // Flipped back to a y from the top, so that the printed pair can be given to `touch` as it is.
    const Vec2Int center = glm::round(call.game.Locate(call.words[1]));
    call.answers << Json{center.x, Runtime::Current().display.size.y - center.y} << '\n';
}

void PrintState(const Call& call) {
    // Indent -1 keeps the answer on one line, and invalid UTF-8 in a text is replaced instead of
    // making dump throw.
    call.answers << ReadState(call.game).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

void PrintReached(const Call& call) {
    const std::optional<Awkward> moment = ParseEnum<Awkward>(call.words[1]);
    if (!moment) throw CommandError(fmt::format("there is no moment \"{}\"", call.words[1]));
    call.answers << Json(Reach(call.game, *moment)) << '\n';
}

void PrintTally(const Call& call) {
    if (!call.referee) throw CommandError("there is no referee");
    call.answers << Json(call.referee->Tally()) << '\n';
}

struct Command {
    /// Its name and then its arguments, the optional ones in brackets.
    std::string_view usage;
    void (*run)(const Call& call);

    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
    // Each argument in the usage must follow exactly one space, since spaces are what is counted.
    // "until SCENE [S]" has two spaces and one bracket, so it takes one or two arguments.
    bool Takes(ptrdiff_t arguments) const {
        const ptrdiff_t most = std::ranges::count(usage, ' ');
        return arguments <= most && arguments >= most - std::ranges::count(usage, '[');
    }
};

// A second `referee` replaces the first, and its tally is gone with it.
constexpr Command Commands[] = {
    {"wait S", [](const Call& call) { call.game.Wait(call.Seconds(1)); }},
    {"until SCENE [S]", [](const Call& call) { call.game.Until(call.words[1], call.Seconds(2, 30)); }},
    {"tap NAME", [](const Call& call) { call.game.Tap(call.words[1]); }},
    {"touch X Y", Touch},
    {"where NAME", PrintPlace},
    {"back", [](const Call& call) { call.game.Back(); }},
    {"background", [](const Call& call) { call.game.SetInBackground(true); }},
    {"foreground", [](const Call& call) { call.game.SetInBackground(false); }},
    {"autoplay [S]", [](const Call& call) { Autoplay(call.game, call.Seconds(1, 1200)); }},
    {"playtest [S]",
     [](const Call& call) { call.answers << Playtest(call.game, call.Seconds(1, 1200)).ToJson() << '\n'; }},
    {"monkey S", [](const Call& call) { Monkey(call.game, call.Seconds(1)); }},
    {"reach MOMENT", PrintReached},
    {"home", [](const Call& call) { GoHome(call.game); }},
    {"referee", [](const Call& call) { call.referee.emplace(call.game); }},
    {"tally", PrintTally},
    {"state", PrintState},
    {"shot FILE", [](const Call& call) { call.game.Shot(call.words[1]); }},
};

void Run(const Call& call) {
    // Blank lines and pure comments do nothing, but still count in the line numbers of errors.
    if (call.words.empty()) return;
    const Command* command = std::ranges::find(Commands, call.words[0], &Command::Name);
    if (command == std::end(Commands)) throw CommandError(fmt::format("there is no command \"{}\"", call.words[0]));
    if (!command->Takes(std::ssize(call.words) - 1)) throw CommandError(fmt::format("write: {}", command->usage));
    command->run(call);
    // Whoever feeds commands through a pipe can wait for an answer before sending the next.
    call.answers.flush();
}

}  // namespace

void RunScript(GameRun& game, std::istream& commands, std::ostream& answers) {
    std::optional<Referee> referee;
    std::string line;
    for (int number = 1; std::getline(commands, line); ++number) {
        try {
            Run({game, referee, answers, line});
        } catch (const GameFailure&) {
            // Keeps its own type and gets no line number; the handler below would turn it into a
            // `CommandError`.
            throw;
        } catch (const std::exception& error) {
            throw CommandError(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

}  // namespace Drive
