/*
 * Turns script text into a flat list of ScriptCommand values and throws ScriptError at the first
 * line it cannot read; nothing is played here. Load reads a file and passes its text to Parse,
 * which starts ParseInto at depth 0. ParseInto walks the lines, Tokenize cuts one into words, and
 * ParseCommand consumes those words through a LineParser, which acts as a cursor with typed reads.
 * An include line recurses into ParseInto with the same InputScript, so the included commands land
 * exactly where the include stood.
 */
#include "engine/input/InputScript.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

ScriptError::ScriptError(const std::string& source, int line, const std::string& what)
    : std::runtime_error(source + ":" + std::to_string(line) + ": " + what), line_(line) {}

namespace {

// Kept below the int maximum of 2147483647 and exactly representable as a float. The int maximum
// itself would round up to 2147483648 as a float, and a value that passed such a check could
// overflow in the cast to int.
constexpr int kMaxWaitFrames = 2'000'000'000;

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Splits on blanks; "double quotes" keep blanks inside a word; '#' outside
// quotes starts a comment.
std::vector<std::string> Tokenize(std::string_view line, const std::string& source, int lineNo) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            // Quotes count only at the start of a word and have no escapes. For tap "Play Button"
            // the opening quote is at 4 and the closing one at 16, so 11 characters from index 5
            // are taken. An empty pair of quotes still yields a word, an empty one.
            size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) throw ScriptError(source, lineNo, "unterminated quote");
            word.assign(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            // A '#' ends an unquoted word even without a blank before it: A#1 gives the word A and
            // the rest is a comment. A name that holds '#' needs quotes.
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) && line[i] != '#')
                word.push_back(line[i++]);
        }
        words.push_back(std::move(word));
    }
    return words;
}

// Cursor over the words of one line. Each read advances next_ and fails with the line's position
// when words run out, so callers need no checks of their own for missing arguments.
class LineParser {
public:
    LineParser(std::vector<std::string> words, const std::string& source, int line)
        : words_(std::move(words)), source_(source), line_(line) {}

    [[noreturn]] void Fail(const std::string& what) const { throw ScriptError(source_, line_, what); }

    bool more() const { return next_ < words_.size(); }
    // `what` only names the missing item in the error. The returned reference points into words_,
    // so it holds as long as that word stays in the vector.
    const std::string& Word(const char* what) {
        if (!more()) Fail(std::string("missing ") + what);
        return words_[next_++];
    }
    // Looks without consuming. At the end of the line it gives nullopt, which compares unequal to
    // any word, so callers can compare the result directly.
    std::optional<std::string> PeekLower() const {
        if (!more()) return std::nullopt;
        return Lower(words_[next_]);
    }

    float Number(const char* what) {
        const std::string& w = Word(what);
        std::optional<float> v = ParseFloat(w);
        if (!v) Fail(std::string("bad ") + what + " '" + w + "'");
        return *v;
    }

    // "2", "2s", "2 s", "2 seconds", "500ms", "30f", "30 frames".
    ScriptDuration Duration(const char* what) {
        const std::string& w = Word(what);
        std::string unit;
        // Splits a glued unit off the number: "500ms" splits at 3 into "500" and "ms", while "2"
        // has no split and leaves the unit empty. Exponents are not understood here, since the 'e'
        // would start the unit.
        size_t split = w.find_first_not_of("0123456789.+-");
        std::string numberPart = w.substr(0, split);
        if (split != std::string::npos) unit = Lower(w.substr(split));
        std::optional<float> v = ParseFloat(numberPart);
        if (!v || *v < 0 || !std::isfinite(*v)) Fail(std::string("bad ") + what + " '" + w + "'");
        // Only a bare number looks at the next word, and only a known unit is consumed. In "wait 2
        // apples" the extra word stays put and End reports it.
        if (unit.empty()) {
            std::optional<std::string> word = PeekLower();
            if (word && IsUnit(*word)) {
                unit = *word;
                ++next_;
            }
        }
        ScriptDuration d;
        if (unit.empty() || unit == "s" || unit == "sec" || unit == "second" || unit == "seconds") {
            d.seconds = *v;
        } else if (unit == "ms") {
            d.seconds = *v / 1000.0f;
        } else if (unit == "f" || unit == "frame" || unit == "frames") {
            // Half a frame cannot be waited for, so "1.5f" is an error rather than being rounded.
            if (*v != std::floor(*v)) Fail(std::string("frame count must be whole: '") + w + "'");
            // Past this an int cannot hold it; a wait that long (over a year at
            // 60 frames a second) is a typing slip, not a plan.
            if (*v > static_cast<float>(kMaxWaitFrames))
                Fail("frame count too large: '" + w + "' (at most " + std::to_string(kMaxWaitFrames) + ")");
            d.inFrames = true;
            d.frames = static_cast<int>(*v);
        } else {
            Fail("unknown time unit '" + unit + "'");
        }
        return d;
    }

    // A trailing "&" runs the command in the background.
    bool TakeBackground() {
        // The check on next_ keeps a word that was already read from being removed. On a line
        // holding only "&" the marker is taken and the command word is then reported missing.
        if (!words_.empty() && words_.back() == "&" && next_ < words_.size()) {
            words_.pop_back();
            return true;
        }
        return false;
    }

    // Call after the last argument: leftover words are an error, so a surplus argument is not
    // silently ignored.
    void End() const {
        if (more()) Fail("unexpected '" + words_[next_] + "'");
    }

private:
    // Keep in step with the units Duration handles. A unit missing here would work glued to its
    // number but not as a separate word.
    static bool IsUnit(const std::string& w) {
        return w == "s" || w == "sec" || w == "second" || w == "seconds" || w == "ms" || w == "f" || w == "frame" ||
               w == "frames";
    }
    static std::optional<float> ParseFloat(const std::string& s) {
        if (s.empty()) return std::nullopt;
        float v = 0;
        // std::from_chars rejects a leading '+', so it is stepped over.
        const char* begin = s.data() + (s[0] == '+' ? 1 : 0);
        auto [ptr, ec] = std::from_chars(begin, s.data() + s.size(), v);
        // The whole word must be consumed: "1.2.3" stops after "1.2" and is refused. from_chars
        // also accepts "inf" and "nan", which the finite check turns away.
        if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
        return v;
    }

    std::vector<std::string> words_;
    size_t next_ = 0;
    // Held by reference, so the name passed in must outlive the parser; ParseInto's `source` does.
    const std::string& source_;
    int line_;
};

// How long "wait active X" waits when the script gives no limit.
constexpr float kDefaultWaitLimit = 10.0f;

// Reads either one direction word or two numbers, with up as positive y. The numbers are limited
// one by one and not normalised, so "1 1" passes although its length is about 1.41.
Vector2 StickDirection(LineParser& p) {
    std::optional<std::string> word = p.PeekLower();
    if (word == "up") {
        p.Word("direction");
        return {0, 1};
    }
    if (word == "down") {
        p.Word("direction");
        return {0, -1};
    }
    if (word == "left") {
        p.Word("direction");
        return {-1, 0};
    }
    if (word == "right") {
        p.Word("direction");
        return {1, 0};
    }
    float x = p.Number("stick x");
    float y = p.Number("stick y");
    if (std::fabs(x) > 1 || std::fabs(y) > 1) p.Fail("stick direction must be within -1..1");
    return {x, y};
}

ScriptCommand ParseCommand(LineParser& p, int lineNo) {
    ScriptCommand c;
    c.line = lineNo;
    // Must come before any argument is read. Otherwise, in "tap Play &", more() would be true
    // after the name and the "&" would be parsed as a time.
    c.background = p.TakeBackground();
    std::string op = Lower(p.Word("command"));
    if (op == "maybe") {
        c.optional = true;
        // The second word replaces op, so the branches and the background check below see a plain
        // "tap".
        op = Lower(p.Word("command"));
        if (op != "tap") p.Fail("only 'tap' can be a 'maybe'");
    }
    using Op = ScriptCommand::Op;
    // The waits on an object are tested before the plain wait, which would try to read "near" or
    // "active" as a time.
    if (op == "wait" && p.PeekLower() == "near") {
        p.Word("state");
        c.op = Op::WaitNear;
        c.target = p.Word("object name");
        // Braces guarantee left-to-right evaluation, so x, y and z are read in the order written.
        // Function-call parentheses would not promise that.
        c.point = {p.Number("x"), p.Number("y"), p.Number("z")};
        c.radius = p.Number("distance");
        if (c.radius < 0) p.Fail("the distance must not be negative");
        c.duration = p.more() ? p.Duration("time") : ScriptDuration{false, kDefaultWaitLimit, 0};
    } else if (op == "wait" && (p.PeekLower() == "active" || p.PeekLower() == "inactive")) {
        c.op = Lower(p.Word("state")) == "active" ? Op::WaitActive : Op::WaitInactive;
        c.target = p.Word("object name");
        c.duration = p.more() ? p.Duration("time") : ScriptDuration{false, kDefaultWaitLimit, 0};
    } else if (op == "wait") {
        c.op = Op::Wait;
        c.duration = p.Duration("time");
    } else if (op == "tap") {
        c.op = Op::Tap;
        c.target = p.Word("object name");
        // Without a time the finger stays down for one frame.
        c.duration = p.more() ? p.Duration("time") : ScriptDuration{true, 0, 1};
    } else if (op == "press") {
        c.op = Op::Press;
        c.target = p.Word("key");
    } else if (op == "hold") {
        c.op = Op::Hold;
        c.target = p.Word("key");
        c.duration = p.Duration("time");
    } else if (op == "joystick") {
        c.op = Op::Joystick;
        c.vector = StickDirection(p);
        c.duration = p.Duration("time");
    } else if (op == "look") {
        c.op = Op::Look;
        c.vector = {p.Number("pixels x"), p.Number("pixels y")};
        c.duration = p.more() ? p.Duration("time") : ScriptDuration{true, 0, 1};
        // A drag given in frames lasts at least one: "0f" becomes 1. A length in seconds is left
        // as written.
        if (c.duration.inFrames && c.duration.frames < 1) c.duration.frames = 1;
    } else if (op == "turn") {
        c.op = Op::Turn;
        c.target = p.Word("object name");
        c.vector = {p.Number("turns"), p.Number("radius")};
        // Only the radius is checked; a negative number of turns is accepted.
        if (c.vector.y <= 0) p.Fail("the radius must be positive");
        c.duration = p.Duration("time");
    } else if (op == "assert") {
        std::string what = Lower(p.Word("'active', 'inactive' or 'near'"));
        if (what == "active") c.op = Op::AssertActive;
        else if (what == "inactive") c.op = Op::AssertInactive;
        else if (what == "near") c.op = Op::AssertNear;
        else p.Fail("unknown assertion '" + what + "' (expected 'active', 'inactive' or 'near')");
        c.target = p.Word("object name");
        if (c.op == Op::AssertNear) {
            c.point = {p.Number("x"), p.Number("y"), p.Number("z")};
            c.radius = p.Number("distance");
            if (c.radius < 0) p.Fail("the distance must not be negative");
        }
    } else {
        p.Fail("unknown command '" + op + "'");
    }
    p.End();
    bool canRunInBackground =
        op == "hold" || op == "joystick" || op == "look" || op == "turn" || op == "tap" || op == "press";
    // Waits and assertions have to finish before the next line starts, so "&" is refused for them.
    if (c.background && !canRunInBackground) p.Fail("'" + op + "' cannot run in the background");
    return c;
}

}  // namespace

// Deep enough for a map's script including its stages' scripts; stops include loops.
static constexpr int kMaxIncludeDepth = 8;

// An absolute path is kept; any other is joined to the includer's folder. With includer
// "maps/a.txt" and file "b.txt" the slash is at 4, and "maps/" plus "b.txt" gives "maps/b.txt". An
// includer without a slash leaves the name as it is.
static std::string IncludedPath(const std::string& includer, const std::string& file) {
    if (!file.empty() && file[0] == '/') return file;
    const size_t slash = includer.rfind('/');
    return slash == std::string::npos ? file : includer.substr(0, slash + 1) + file;
}

// A file that cannot be opened is blamed on the include line, not on the file itself.
static std::string ReadFile(const std::string& path, const std::string& includer, int line) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(includer, line, "cannot open the script '" + path + "'");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void InputScript::ParseInto(InputScript& script, std::string_view text, const std::string& source, int depth) {
    int lineNo = 0;
    size_t pos = 0;
    // Using <= visits the last line when it has no newline; end is then text.size() and pos moves
    // past it, which ends the loop. After a trailing newline this is one more empty line, which is
    // skipped.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        ++lineNo;
        pos = end + 1;
        std::vector<std::string> words = Tokenize(line, source, lineNo);
        if (words.empty()) continue;
        if (Lower(words[0]) == "include") {
            if (words.size() != 2) throw ScriptError(source, lineNo, "include takes one file name");
            // The top script has depth 0, so files load down to depth 8 and an include found there
            // fails. A script that includes itself ends this way instead of recursing without
            // limit.
            if (depth >= kMaxIncludeDepth) throw ScriptError(source, lineNo, "scripts include each other too deeply");
            const std::string path = IncludedPath(source, words[1]);
            // The string from ReadFile is a temporary that lives until this whole statement ends,
            // so the view on it stays valid throughout the recursive call.
            ParseInto(script, ReadFile(path, source, lineNo), path, depth + 1);
            continue;
        }
        LineParser parser(std::move(words), source, lineNo);
        script.commands_.push_back(ParseCommand(parser, lineNo));
        script.commands_.back().source = source;
    }
}

InputScript InputScript::Parse(std::string_view text, std::string sourceName) {
    InputScript script;
    script.sourceName_ = std::move(sourceName);
    // sourceName has been moved from by now, so the stored copy is passed. It also serves as the
    // base for include paths.
    ParseInto(script, text, script.sourceName_, 0);
    return script;
}

InputScript InputScript::Load(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw ScriptError(path, 0, "is a directory, not a script");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path, 0, "cannot open the script");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), path);
}

}  // namespace eng
