// @file The binding sweep's reading of children's logs and its report.
#include "fuzz/sweep/SweepReport.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace sweep {

namespace {

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

/// Digits and hexadecimal numbers folded, so two reports of one shape read alike.
std::string folded(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "0x") == 0) {
            i += 2;
            while (i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i]))) ++i;
            --i;
            out += "N";
        } else if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            while (i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) ++i;
            out += "N";
        } else {
            out += text[i];
        }
    }
    return out;
}

bool sanitizerLine(const std::string& line) {
    return contains(line, "ERROR: AddressSanitizer") || contains(line, "ERROR: LeakSanitizer") ||
           contains(line, "WARNING: AddressSanitizer") || contains(line, "runtime error:") ||
           contains(line, "ERROR: UndefinedBehaviorSanitizer");
}

/// A file name of a report ("../../core/a.cpp:10:5") as a name in the checkout ("core/a.cpp:10:5"): relative names
/// as the compiler cache's builds give them, the generated binding's under the build folder, or names under
/// `source`; "" for any other file.
std::string inCheckout(std::string file, const std::string& source) {
    if (file.compare(0, source.size() + 1, source + "/") == 0) file.erase(0, source.size() + 1);
    else if (file.empty() || file[0] == '/' || file[0] == '(') return "";
    while (file.compare(0, 3, "../") == 0) file.erase(0, 3);
    const size_t slash = file.find('/');
    if (slash == std::string::npos || file.find(':') == std::string::npos) return "";
    struct stat info;
    if (file.compare(0, 10, "generated/") != 0 && stat((source + "/" + file.substr(0, slash)).c_str(), &info) != 0)
        return "";
    return file;
}

/// "function file:line" of a frame line ("    #3 0x... in f(int) ../../core/a.cpp:10") in the checkout's code (a
/// relative file name, as the compiler cache's builds give, or one under `source`), or "".
std::string frameIn(const std::string& line, const std::string& source) {
    const size_t hash = line.find('#');
    if (hash == std::string::npos || line.find_first_not_of(' ') != hash) return "";
    const size_t in = line.find(" in ");
    const size_t at = line.rfind(' ');
    if (in == std::string::npos || at == std::string::npos || at <= in + 4) return "";
    std::string file = inCheckout(line.substr(at + 1), source);
    if (file.empty() || contains(file, "fuzz/sweep/") || contains(file, "host/engine/LuaGuard")) return "";
    const size_t column = file.rfind(':');
    if (column != std::string::npos && file.find(':') != column) file.resize(column);
    return line.substr(in + 4, at - in - 4) + " " + file;
}

/// The function of a frame without its parameters; a generated function of the binding by its kind
/// ("tolua_set_*", "tolua_get_*", "tolua_*_new*", ...), so one shape of the generator is one shape here.
std::string functionOf(const std::string& frame) {
    if (frame.compare(0, 11, "(the line) ") == 0) return frame.substr(11, frame.find(':') - 11);
    std::string f = frame.substr(0, frame.rfind(' '));
    const size_t paren = f.find('(');
    if (paren != std::string::npos) f.resize(paren);
    const size_t parts = f.find("_parts::");
    if (parts != std::string::npos) f.erase(0, parts + 8);
    if (f.compare(0, 10, "tolua_set_") == 0) return "tolua_set_* (a generated setter)";
    if (f.compare(0, 10, "tolua_get_") == 0) return "tolua_get_* (a generated getter)";
    if (f.compare(0, 6, "tolua_") == 0 && f.find("_Gfx2d_") != std::string::npos) {
        const size_t last = f.rfind('_');
        const std::string tail = last == std::string::npos ? "" : f.substr(last + 1);
        if (tail.compare(0, 3, "new") == 0 || tail == "local") return "tolua_*_new* (a generated constructor)";
        if (tail.compare(0, 6, "delete") == 0) return "tolua_*_delete* (a generated delete)";
        return "tolua_Gfx2d_* (a generated function)";
    }
    return f;
}

/// Each line of the text after `prefix`.
std::string indented(const std::string& text, const char* prefix) {
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line)) out += prefix + line + "\n";
    return out;
}

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

Symbolizer::~Symbolizer() {
    if (to_) std::fclose(to_);
    if (from_) std::fclose(from_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

std::string Symbolizer::lookUp(const std::string& module, const std::string& offset) {
    const std::string key = module + " " + offset;
    auto found = seen_.find(key);
    if (found != seen_.end()) return found->second;
    if (!to_ && !program_.empty()) {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) == 0 && pipe2(out, O_CLOEXEC) == 0) {
            pid_ = fork();
            if (pid_ == 0) {
                dup2(in[0], 0);
                dup2(out[1], 1);
                execl(program_.c_str(), program_.c_str(), "--inlining=false", "--relativenames", nullptr);
                _exit(127);
            }
            close(in[0]);
            close(out[1]);
            to_ = fdopen(in[1], "w");
            from_ = fdopen(out[0], "r");
        }
        if (!to_ || !from_) program_.clear();
    }
    std::string named;
    if (to_ && from_) {
        std::fprintf(to_, "%s %s\n", module.c_str(), offset.c_str());
        std::fflush(to_);
        char line[4096];
        std::string function, file;
        // "function\nfile:line:column\n\n"
        if (std::fgets(line, sizeof line, from_)) function = line;
        if (std::fgets(line, sizeof line, from_)) file = line;
        while (std::fgets(line, sizeof line, from_) && line[0] != '\n') {
        }
        if (!function.empty()) function.pop_back();
        if (!file.empty()) file.pop_back();
        if (!function.empty() && function != "??") named = function + " " + file;
    }
    seen_[key] = named;
    return named;
}

std::string Symbolizer::name(const std::string& log) {
    if (program_.empty() || log.find("+0x") == std::string::npos) return log;
    std::istringstream in(log);
    std::string line, out;
    while (std::getline(in, line)) {
        // "    #3 0x7f...  (/path/lib.so+0x1234)"
        const size_t open = line.rfind(" (");
        const size_t plus = line.rfind("+0x");
        if (line.find(" #") != std::string::npos && open != std::string::npos && plus != std::string::npos &&
            plus > open && line.back() == ')' && line.find(" in ") == std::string::npos) {
            const std::string named = lookUp(line.substr(open + 2, plus - open - 2),
                                             line.substr(plus + 1, line.size() - plus - 2));
            if (!named.empty()) line = line.substr(0, line.find_last_not_of(' ', open) + 1) + " in " + named;
        }
        out += line + "\n";
    }
    return out;
}

SanitizerReport ReadLog(const std::string& path, const std::string& source, Symbolizer* symbolizer) {
    SanitizerReport report;
    std::string all = read(path);
    if (symbolizer && all.find("Sanitizer") != std::string::npos) {
        const std::string named = symbolizer->name(all);
        if (named != all) {
            all = named;
            std::ofstream(path, std::ios::binary | std::ios::trunc) << all;
        }
    }
    std::istringstream in(all);
    std::string line;
    bool inStack = false, stackDone = false;
    std::string ubsanAt;
    std::string terminate;
    while (std::getline(in, line)) {
        if (sanitizerLine(line)) ++report.lines;
        if (report.kind.empty()) {
            if (contains(line, "terminate called")) terminate = line;
            const size_t asan = line.find("ERROR: AddressSanitizer: ");
            const size_t ubsan = line.find("runtime error: ");
            if (asan != std::string::npos) {
                report.line = line;
                std::string kind = line.substr(asan + 25);
                const size_t on = kind.find(" on ");
                if (on != std::string::npos) kind.resize(on);
                report.kind = folded(kind);
                inStack = true;
            } else if (ubsan != std::string::npos) {
                report.line = line;
                // "file:line:column: runtime error: ...": the place, when its stack has no frame of the checkout.
                ubsanAt = inCheckout(line.substr(0, ubsan > 2 ? ubsan - 2 : 0), source);
                std::string kind = line.substr(ubsan);
                if (kind.size() > 100) kind.resize(100);
                report.kind = folded(kind);
                inStack = true;
            }
            continue;
        }
        if (inStack && !stackDone) {
            if (line.compare(0, 5, "READ ") == 0 || line.compare(0, 6, "WRITE ") == 0) {
                report.kind += line[0] == 'R' ? " READ" : " WRITE";
            } else if (contains(line, "The signal is caused by a ")) {
                report.kind += contains(line, "READ") ? " READ" : contains(line, "WRITE") ? " WRITE" : "";
            } else if (line.empty() && !report.frames.empty()) {
                stackDone = true;
            } else if (line.empty()) {
                // a stack without a frame of the checkout: the next one (frames of the report's first stack only)
            } else {
                const std::string frame = frameIn(line, source);
                if (!frame.empty() && report.frames.size() < 6) report.frames.push_back(frame);
            }
        }
    }
    if (report.frames.empty() && !ubsanAt.empty()) report.frames.push_back("(the line) " + ubsanAt);
    // Where a freed block was freed: the first frame of the checkout in the "freed by" stack.
    const size_t freed = all.find("freed by thread");
    if (freed != std::string::npos) {
        std::istringstream stack(all.substr(freed));
        std::getline(stack, line);
        while (std::getline(stack, line) && !line.empty()) {
            const std::string frame = frameIn(line, source);
            if (!frame.empty()) {
                report.freedAt = frame;
                break;
            }
        }
    }
    if (report.kind.empty() && !terminate.empty()) {
        report.line = terminate;
        report.kind = folded(terminate);
    }
    return report;
}

std::string ShapeOf(const Death& death) {
    // A death without a report (a signal, no progress) by how and where: its class and member.
    if (death.report.kind.empty()) return death.how + " in " + death.className + "." + death.member;
    std::string shape = death.report.kind;
    if (!death.report.frames.empty()) shape += " in " + functionOf(death.report.frames[0]);
    return shape;
}

std::vector<Note> ReadNotes(const std::string& dir, const std::string& kind) {
    std::vector<Note> list;
    DIR* d = opendir(dir.c_str());
    if (!d) return list;
    std::vector<std::string> files;
    const std::string ending = "." + kind;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
            files.push_back(dir + "/" + name);
    }
    closedir(d);
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        std::istringstream in(read(file));
        std::string line;
        while (std::getline(in, line)) {
            Note note;
            size_t start = 0;
            for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
                note.fields.push_back(line.substr(start, tab - start));
            note.script = line.substr(start);
            for (char& c : note.script)
                if (c == '\x01') c = '\n';
            list.push_back(note);
        }
    }
    return list;
}

void WriteReport(const Figures& f, const std::vector<Death>& deaths,
                 const std::map<std::string, std::set<std::string>>& leftOut, const std::string& dir) {
    const std::vector<Note> foreign = ReadNotes(dir + "/notes", "foreign");
    const std::vector<Note> slow = ReadNotes(dir + "/notes", "slow");
    std::ostringstream head;
    head << "classes " << f.classes << " registered, " << f.swept << " swept (" << f.chosen << "), members "
         << f.members << " (" << f.functions << " functions, " << f.variables << " variables, arrays and operators; "
         << f.unreachable << " out of a script's reach)\n"
         << "objects of " << f.objects << " classes in every object place\n"
         << "calls " << f.calls << " (the checks took " << f.accepted << "; made again after their arguments were deleted "
         << f.repeated << "; values not made " << f.unmade << ")\n"
         << "children " << f.children << ", died " << f.deaths << ", sanitizer lines " << f.sanitizerLines
         << ", classes given up after too many deaths " << f.gaveUp << "\n"
         << "objects of another class taken where a class was expected " << f.foreign << "\n"
         << "calls slower than 2 s " << f.slow << " (two of them end the sweep of a member's way of being called)\n"
         << "run time " << static_cast<int>(f.seconds) / 60 << " min " << static_cast<int>(f.seconds) % 60 << " s\n";

    // Deaths by shape, the shapes with most deaths first.
    std::map<std::string, std::vector<const Death*>> shapes;
    for (const Death& d : deaths) shapes[ShapeOf(d)].push_back(&d);
    std::vector<std::pair<std::string, std::vector<const Death*>>> ordered(shapes.begin(), shapes.end());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
    std::ostringstream full, brief;
    full << head.str();
    brief << head.str();
    if (!ordered.empty()) {
        full << "\n== deaths by shape ==\n";
        brief << "\ndeaths by shape (the reproductions in " << dir << "/deaths/, all of it in " << dir << "/report.txt):\n";
    }
    mkdir((dir + "/deaths").c_str(), 0755);
    for (const auto& shape : ordered) {
        full << "\n-- " << shape.first << " (" << shape.second.size() << ")\n";
        brief << "  " << shape.second.size() << "  " << shape.first << "\n";
        for (const Death* d : shape.second) {
            char number[16];
            std::snprintf(number, sizeof number, "%03d", d->number);
            const std::string file = dir + "/deaths/" + number + ".lua";
            full << "  [" << number << "] " << d->className << " | " << d->label << " | " << d->how << "\n";
            if (!d->report.line.empty()) full << "       " << d->report.line << "\n";
            for (const std::string& frame : d->report.frames) full << "       at " << frame << "\n";
            if (!d->report.freedAt.empty()) full << "       freed at " << d->report.freedAt << "\n";
            full << "       reproduction: " << d->reproduction << " (" << file << ")\n";
            if (d == shape.second.front()) {
                brief << "       e.g. [" << number << "] " << d->className << " | " << d->label << "\n";
                if (!d->report.frames.empty()) brief << "            at " << d->report.frames[0] << "\n";
                if (!d->report.freedAt.empty()) brief << "            freed at " << d->report.freedAt << "\n";
                brief << "            " << d->reproduction << "\n";
            }
            std::ofstream out(file);
            out << "-- " << d->className << " | " << d->label << "\n-- " << d->how << "\n";
            if (!d->report.line.empty()) out << "-- " << d->report.line << "\n";
            for (const std::string& frame : d->report.frames) out << "--   at " << frame << "\n";
            if (!d->report.freedAt.empty()) out << "--   freed at " << d->report.freedAt << "\n";
            out << "-- " << d->reproduction << "\n";
            if (d->reproduction.find("calls before") != std::string::npos) {
                for (const std::string& s : d->scripts) out << "do\n" << s << "end\n";
            } else if (!d->scripts.empty()) {
                out << d->scripts.back();
            }
            // The calls the child made before, for a death that needs them.
            std::ofstream ring(dir + "/deaths/" + number + ".before.lua");
            ring << "-- the last calls of the child before [" << number << "], the oldest first\n";
            for (const std::string& s : d->scripts) ring << "do\n" << s << "end\n";
            if (!d->scripts.empty()) full << indented(d->scripts.back(), "       | ");
        }
    }
    if (!leftOut.empty()) {
        full << "\n== left out of their class after deaths (values, members' places, members) ==\n";
        brief << "\nleft out after deaths, in " << leftOut.size() << " classes (in " << dir << "/report.txt)\n";
        for (const auto& each : leftOut) {
            full << "  " << each.first << ":";
            for (const std::string& what : each.second) full << " [" << what << "]";
            full << "\n";
        }
    }
    if (!foreign.empty()) {
        // Grouped by the member and place that took them: class, call, place, wanted, given.
        std::map<std::string, std::vector<const Note*>> byPlace;
        for (const Note& each : foreign) {
            if (each.fields.size() < 5) continue;
            const std::string& call = each.fields[1];
            byPlace[each.fields[0] + " | " + call.substr(0, call.find(" | ")) + " | place " + each.fields[2] + " (" +
                    each.fields[3] + ")"]
                .push_back(&each);
        }
        full << "\n== objects of another class taken where a class was expected (" << foreign.size() << ") ==\n";
        brief << "\nobjects of another class taken where a class was expected, by place (" << byPlace.size() << "):\n";
        for (const auto& place : byPlace) {
            std::string given;
            for (size_t i = 0; i < place.second.size() && i < 4; ++i) given += (i ? ", " : "") + place.second[i]->fields[4];
            if (place.second.size() > 4) given += ", ...";
            full << "\n-- " << place.first << ": " << place.second.size() << " classes (" << given << ")\n";
            full << place.second.front()->script;
            brief << "  " << place.first << ": " << place.second.size() << " classes (" << given << ")\n";
        }
    }
    if (!slow.empty()) {
        full << "\n== calls slower than 2 s (" << slow.size() << ") ==\n";
        brief << "\ncalls slower than 2 s (" << slow.size() << "; in " << dir << "/report.txt)\n";
        for (const Note& each : slow) {
            if (each.fields.size() < 3) continue;
            full << "\n-- " << each.fields[0] << " | " << each.fields[1] << " | " << each.fields[2] << "\n" << each.script;
        }
    }
    std::ofstream(dir + "/report.txt") << full.str();
    std::fputs(brief.str().c_str(), stdout);
}

}  // namespace sweep
