// @file The binding sweep's findings: what a child's log says (the sanitizer's report), children that died with
// the call that killed them, grouped by shape, and the report the run prints.
#pragma once

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sweep {

/// A sanitizer's report in a child's log.
struct SanitizerReport {
    std::string kind;                 ///< "heap-use-after-free READ", "SEGV WRITE", "runtime error: ..." ("" none)
    std::string line;                 ///< the report's first line as the sanitizer wrote it
    std::vector<std::string> frames;  ///< the first frames in the checkout's code: "function file:line"
    std::string freedAt;              ///< for a freed block: where it was freed (the checkout's first frame)
    int lines = 0;                    ///< sanitizer lines in the log (errors and warnings of any sanitizer)
};

/// Names the frames of sanitizer reports written without symbols ("(module+0xoffset)"): a symbolizer process
/// (llvm-symbolizer) kept for the run, which reads each module's debugging information once.
class Symbolizer {
public:
    /// `program`: the symbolizer's path ("" leaves frames as they are).
    explicit Symbolizer(std::string program) : program_(std::move(program)) {}
    ~Symbolizer();
    Symbolizer(const Symbolizer&) = delete;
    Symbolizer& operator=(const Symbolizer&) = delete;
    /// The log's text with each unnamed frame named ("#3 0x... in function file:line:column").
    std::string name(const std::string& log);

private:
    std::string lookUp(const std::string& module, const std::string& offset);
    std::string program_;
    int pid_ = 0;
    std::FILE* to_ = nullptr;
    std::FILE* from_ = nullptr;
    std::map<std::string, std::string> seen_;
};

/// Reads the log of a child (`source`: the checkout, whose prefix is taken off file names); with a symbolizer,
/// the log's frames are named first (and the log written again so).
SanitizerReport ReadLog(const std::string& path, const std::string& source, Symbolizer* symbolizer);

/// A child that died, and the call it was making.
struct Death {
    std::string className;
    std::string member;
    int memberIndex = 0;
    int call = 0;
    std::string label;                 ///< "member | place | value"
    std::string how;                   ///< "signal 11", "exit status 1", "no progress for 60 s"
    SanitizerReport report;
    std::vector<std::string> scripts;  ///< the scripts of the last calls, the killing call last
    std::string log;                   ///< its log file
    std::string reproduction;          ///< how the killing call's script reproduces it on its own
    int number = 0;                    ///< its number in the run (its reproduction file's)
};

/// The shape of a death: what the sanitizer says and where in the checkout's code (or how the child ended).
std::string ShapeOf(const Death& death);

/// A note of a child: an object of one class that a place of another class took (no sanitizer line, a missing
/// class check: class, call, place, class wanted, class given), or a slow call (class, call, seconds); then the
/// call's script.
struct Note {
    std::vector<std::string> fields;
    std::string script;
};

/// Reads the children's notes of the kind ("foreign", "slow") in `dir`.
std::vector<Note> ReadNotes(const std::string& dir, const std::string& kind);

/// The run's figures.
struct Figures {
    int classes = 0, swept = 0, members = 0, functions = 0, variables = 0, unreachable = 0;
    unsigned long long calls = 0, accepted = 0, repeated = 0, unmade = 0, foreign = 0, slow = 0;
    int children = 0, deaths = 0, sanitizerLines = 0, gaveUp = 0, objects = 0;
    double seconds = 0;
    std::string chosen = "the others have no member";  ///< which classes were swept
};

/// Writes the report (figures, deaths by shape with their reproductions, what was left out after deaths: class ->
/// values and members, the children's notes in `dir`/notes)
/// to `dir`/report.txt and a short form to standard output; each death's reproduction goes to `dir`/deaths/NNN.lua.
void WriteReport(const Figures& figures, const std::vector<Death>& deaths,
                 const std::map<std::string, std::set<std::string>>& leftOut, const std::string& dir);

}  // namespace sweep
