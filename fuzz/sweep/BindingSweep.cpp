// @file The binding sweep: every bound function and variable of every class, the globals and the tutorial module,
// called with hostile values in every argument place, a class per forked child (scripts/sweep runs it).
//
// The parent sets the world up once (the desktop package, the game's process-wide objects, a lobby, the first
// state with the binding, the tutorial state), reads the classes from the binding's own tables and forks: first a
// child that finds an object of every class it can make (the pool), then a child per class, a few at a time. A
// child probes each member's argument places (what its checks refuse tells the type of a place), then calls it with
// each hostile value in each place, the other places holding values the checks take; when the checks take a call,
// every argument is deleted and the call is made again. A child that dies (a sanitizer's report, a signal, no
// progress) is reported with the call that killed it, and a new child goes on after that call. At the end each
// death's script is run again on its own in a fresh child, to tell whether it reproduces alone.
#include <fcntl.h>
#include <fnmatch.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "fuzz/ScriptWorld.h"
#include "fuzz/sweep/SweepCatalog.h"
#include "fuzz/sweep/SweepChild.h"
#include "fuzz/sweep/SweepReport.h"
#include "host/engine/EngineLog.h"
#include "host/render/Q7FileUtils.h"
#include "script/CLua.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Set by SIGINT or SIGTERM: the run ends its children and reports what it has.
volatile sig_atomic_t g_stop = 0;
void stop(int) { g_stop = 1; }

struct Options {
    int jobs = 4;
    std::vector<std::string> classes;  ///< patterns of class names (all when empty)
    std::string out = "sweep";
    int maxDeaths = 150;
    int hangSeconds = 60;
    bool quick = false;
    int part = 0, parts = 1;  ///< --part K/N: the classes K, K + N, K + 2N, ... (1 up) of the largest first
    bool list = false;
    bool confirm = true;
    std::string run;  ///< a script to run in the state of the classes named (the first state by default)
    std::string symbolizer;  ///< names the frames of reports written without symbols (ASAN_OPTIONS symbolize=0)
};

void usage() {
    std::fputs(
        "Usage: binding_sweep [--jobs N] [--class NAME]... [--out DIR] [--max-deaths N] [--hang SECONDS] [--quick]\n"
        "                     [--part K/N] [--no-confirm] [--list] [--run FILE] [--symbolizer PROGRAM]\n"
        "  --class NAME    sweep only the classes NAME names (a pattern: * and ? match; repeatable); _G is the\n"
        "                  globals, PT the tutorial module, PT@playing the module while a tutorial plays\n"
        "  --jobs N        children at once (4)\n"
        "  --out DIR       the report folder (sweep): report.txt, deaths/NNN.lua, logs/\n"
        "  --max-deaths N  a class is given up after N deaths (150)\n"
        "  --hang SECONDS  a child without progress for so long is ended and reported (60)\n"
        "  --quick         objects of one class in 16 in each object place, not of every class\n"
        "  --part K/N      the K-th of N parts of the classes (of similar sizes): N runs of parts 1/N .. N/N sweep\n"
        "                  what one run does, one after another or on other machines\n"
        "  --no-confirm    the deaths' scripts are not run again on their own\n"
        "  --list          the classes and their members, nothing swept\n"
        "  --run FILE      runs the script (a death's reproduction) in the world of the sweep, in the state of the\n"
        "                  class --class names (the first state when none), and nothing else\n"
        "  --symbolizer PROGRAM  llvm-symbolizer, which names the frames of the children's reports when the\n"
        "                  sanitizers write none (ASAN_OPTIONS=symbolize=0: a report then takes no time)\n",
        stderr);
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--jobs" && (v = next())) o.jobs = std::max(1, std::atoi(v));
        else if (a == "--class" && (v = next())) o.classes.push_back(v);
        else if (a == "--out" && (v = next())) o.out = v;
        else if (a == "--max-deaths" && (v = next())) o.maxDeaths = std::max(1, std::atoi(v));
        else if (a == "--hang" && (v = next())) o.hangSeconds = std::max(1, std::atoi(v));
        else if (a == "--quick") o.quick = true;
        else if (a == "--part" && (v = next())) {
            if (std::sscanf(v, "%d/%d", &o.part, &o.parts) != 2 || o.parts < 1 || o.part < 1 || o.part > o.parts)
                return false;
            --o.part;
        }
        else if (a == "--no-confirm") o.confirm = false;
        else if (a == "--list") o.list = true;
        else if (a == "--run" && (v = next())) o.run = v;
        else if (a == "--symbolizer" && (v = next())) o.symbolizer = v;
        else return false;
    }
    return true;
}

/// The run's temporary folder: the tutorial's scripts, the writable root and links out of both, removed at the end.
class TempFolder {
public:
    TempFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/orvith_sweep_XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::exit(2);
        }
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);  // links are removed, not followed
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void writeFile(const std::string& path, const std::string& text) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream(path) << text;
}

std::string describeStatus(int status) {
    if (WIFSIGNALED(status)) {
        const int s = WTERMSIG(status);
        return "signal " + std::to_string(s) + " (" + strsignal(s) + ")";
    }
    return "exit status " + std::to_string(WEXITSTATUS(status));
}

/// The children of a run: a few at a time, each with a board of its own.
class Runner {
public:
    Runner(const Options& options, const sweep::Shared& shared, const std::string& source, sweep::Symbolizer& symbolizer)
        : options_(options), shared_(shared), source_(source), symbolizer_(symbolizer) {
        boards_ = static_cast<sweep::Board*>(mmap(nullptr, sizeof(sweep::Board) * options.jobs, PROT_READ | PROT_WRITE,
                                                  MAP_SHARED | MAP_ANONYMOUS, -1, 0));
        if (boards_ == MAP_FAILED) {
            std::perror("mmap");
            std::exit(2);
        }
        slots_.resize(options.jobs);
    }
    ~Runner() { munmap(boards_, sizeof(sweep::Board) * options_.jobs); }
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    /// Runs the tasks to their end (children that die go on after the call that killed them).
    void run(std::vector<sweep::Task> tasks);

    sweep::Figures figures;
    std::vector<sweep::Death> deaths;
    bool interrupted = false;  ///< the run was stopped (SIGINT, SIGTERM) before its end
    std::map<std::string, std::set<std::string>> leftOut;  ///< class -> values and members left out after deaths

private:
    struct Slot {
        pid_t pid = 0;
        sweep::Task task;
        std::string log;
        std::uint64_t progress = 0;
        Clock::time_point changed;
    };
    void start(Slot& slot, int index, const sweep::Task& task);
    void ended(Slot& slot, int index, int status, bool hung, std::vector<sweep::Task>& queue);
    std::string className(int cls) const { return cls < 0 ? "(pool)" : shared_.classes[cls].name; }

    const Options& options_;
    const sweep::Shared& shared_;
    std::string source_;
    sweep::Symbolizer& symbolizer_;
    sweep::Board* boards_ = nullptr;
    std::vector<Slot> slots_;
    std::map<int, int> deathsOf_;  ///< class -> children of it that died
    std::map<int, int> attempts_;  ///< class -> children started
    std::map<std::pair<int, std::string>, int> shapesOf_;  ///< (class, shape and value) -> deaths
};

void Runner::start(Slot& slot, int index, const sweep::Task& task) {
    sweep::Board* board = &boards_[index];
    std::memset(static_cast<void*>(board), 0, sizeof(sweep::Board));
    board->member = -1;
    const int attempt = attempts_[task.cls]++;
    slot.task = task;
    slot.log = options_.out + "/logs/" + sweep::FileName(className(task.cls)) + "." + std::to_string(attempt) + ".log";
    slot.progress = 0;
    slot.changed = Clock::now();
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // a child ends with the run
        const int fd = open(slot.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        sweep::RunChild(shared_, task, board);
    }
    slot.pid = pid;
    ++figures.children;
}

void Runner::ended(Slot& slot, int index, int status, bool hung, std::vector<sweep::Task>& queue) {
    const sweep::Board& board = boards_[index];
    figures.calls += board.calls;
    figures.accepted += board.accepted;
    figures.repeated += board.repeated;
    figures.unmade += board.unmade;
    figures.foreign += board.foreign;
    figures.slow += board.slow;
    figures.unreachable += board.unreachable;
    const sweep::SanitizerReport report = sweep::ReadLog(slot.log, source_, &symbolizer_);
    figures.sanitizerLines += report.lines;
    const bool clean = board.finished && WIFEXITED(status) && WEXITSTATUS(status) == 0 && !hung;
    slot.pid = 0;
    if (clean) {
        if (report.lines == 0 && !std::getenv("ORVITH_SWEEP_TRACE")) unlink(slot.log.c_str());
        return;
    }
    sweep::Death death;
    death.className = className(slot.task.cls);
    death.memberIndex = board.member;
    death.call = board.call;
    if (slot.task.cls >= 0 && board.member >= 0 &&
        board.member < static_cast<int>(shared_.classes[slot.task.cls].members.size()))
        death.member = shared_.classes[slot.task.cls].members[board.member].name;
    death.label = board.label[0] ? board.label : "(setting the child up)";
    death.how = hung ? "no progress for " + std::to_string(options_.hangSeconds) + " s" : describeStatus(status);
    if (board.finished) death.how += ", after the class was done";
    death.report = report;
    const std::uint32_t kept = std::min<std::uint32_t>(board.written, sweep::Board::kRing);
    for (std::uint32_t i = 0; i < kept; ++i)
        death.scripts.push_back(board.ring[(board.written - kept + i) % sweep::Board::kRing]);
    death.log = slot.log;
    death.number = static_cast<int>(deaths.size()) + 1;
    deaths.push_back(death);
    ++figures.deaths;
    std::printf("  died: %s | %s | %s%s%s\n", death.className.c_str(), death.label.c_str(), death.how.c_str(),
                report.line.empty() ? "" : "\n        ", report.line.c_str());
    if (board.finished) return;
    if (++deathsOf_[slot.task.cls] >= options_.maxDeaths || board.member < 0) {
        ++figures.gaveUp;
        std::printf("  gave up: %s\n", death.className.c_str());
        return;
    }
    sweep::Task next = slot.task;
    // So that one fault does not spend a class's deaths: a value that killed four children of the class is not
    // given in the class again, a member's place where two died of one shape is not swept further, nor a member
    // (one way of calling it) where three died of one shape. The report lists what was left out so.
    const size_t bar = death.label.rfind(" | ");
    if (bar != std::string::npos) {
        const std::string shape = sweep::ShapeOf(death) + " | ";
        const std::string value = death.label.substr(bar + 3);
        const std::string place = death.label.substr(0, bar);
        const std::string member = place.substr(0, place.rfind(" | "));
        const auto leaveOut = [&](std::set<std::string>& into, const std::string& what) {
            if (into.insert(what).second) leftOut[death.className].insert(what);
        };
        if (++shapesOf_[{slot.task.cls, "value " + value}] >= 4) leaveOut(next.skipValues, value);
        if (++shapesOf_[{slot.task.cls, shape + place}] >= 2) leaveOut(next.skipPlaces, place);
        if (++shapesOf_[{slot.task.cls, shape + member}] >= 3) leaveOut(next.skipPlaces, member);
    }
    if (board.call < 0) {  // the frame and collection after a member
        next.resumeMember = board.member + 1;
        next.resumeCall = 0;
    } else {
        next.resumeMember = board.member;
        next.resumeCall = board.call + 1;
        next.skip.insert({board.member, board.call});
    }
    queue.insert(queue.begin(), next);
}

void Runner::run(std::vector<sweep::Task> queue) {
    const auto busy = [this] {
        return std::any_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.pid != 0; });
    };
    auto lastLine = Clock::now();
    while (!queue.empty() || busy()) {
        if (g_stop) {
            for (Slot& slot : slots_)
                if (slot.pid != 0) {
                    kill(slot.pid, SIGKILL);
                    waitpid(slot.pid, nullptr, 0);
                    slot.pid = 0;
                }
            interrupted = true;
            return;
        }
        for (size_t i = 0; i < slots_.size() && !queue.empty(); ++i)
            if (slots_[i].pid == 0) {
                const sweep::Task task = queue.front();
                queue.erase(queue.begin());
                start(slots_[i], static_cast<int>(i), task);
            }
        usleep(20000);
        const auto now = Clock::now();
        for (size_t i = 0; i < slots_.size(); ++i) {
            Slot& slot = slots_[i];
            if (slot.pid == 0) continue;
            int status = 0;
            const pid_t done = waitpid(slot.pid, &status, WNOHANG);
            if (done == slot.pid) {
                ended(slot, static_cast<int>(i), status, false, queue);
                continue;
            }
            if (boards_[i].progress != slot.progress) {
                slot.progress = boards_[i].progress;
                slot.changed = now;
            } else if (now - slot.changed > std::chrono::seconds(options_.hangSeconds)) {
                kill(slot.pid, SIGKILL);
                waitpid(slot.pid, &status, 0);
                ended(slot, static_cast<int>(i), status, true, queue);
            }
        }
        if (now - lastLine > std::chrono::seconds(30)) {
            lastLine = now;
            std::string running;
            for (const Slot& slot : slots_)
                if (slot.pid != 0) running += " " + className(slot.task.cls);
            std::printf("  ... %zu classes waiting, %d children so far, %d died; running:%s\n", queue.size(),
                        figures.children, figures.deaths, running.c_str());
            std::fflush(stdout);
        }
    }
}

/// Runs `script` on its own in a fresh child: true when the child died (its log at `log`).
bool diesAlone(const sweep::Shared& shared, int cls, const std::string& script, const std::string& log, int hang) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        sweep::RunAlone(shared, cls, script);
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    const auto begin = Clock::now();
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (Clock::now() - begin > std::chrono::seconds(hang)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return true;
        }
        usleep(20000);
    }
    return !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

/// Tells for each death whether its call's script reproduces it on its own, or with the calls before it.
void confirm(const sweep::Shared& shared, std::vector<sweep::Death>& deaths, const Options& options,
             const std::string& source, sweep::Symbolizer& symbolizer) {
    std::map<std::string, int> byName;
    for (size_t i = 0; i < shared.classes.size(); ++i) byName[shared.classes[i].name] = static_cast<int>(i);
    std::map<std::string, int> tried;  // shape -> deaths confirmed
    for (sweep::Death& d : deaths) {
        if (g_stop) {
            d.reproduction = "not run again (the run was stopped)";
            continue;
        }
        const auto cls = byName.find(d.className);
        if (d.scripts.empty() || cls == byName.end()) {
            d.reproduction = "not run again (no call of a class)";
            continue;
        }
        if (tried[sweep::ShapeOf(d)]++ >= 3) {
            d.reproduction = "not run again (three of its shape were)";
            continue;
        }
        const std::string log = options.out + "/logs/reproduction." + std::to_string(d.number) + ".log";
        // A death in the frame after a member's calls has no call of its own: its member's calls reproduce it.
        const bool afterMember = d.call < 0;
        if (!afterMember && diesAlone(shared, cls->second, d.scripts.back(), log, options.hangSeconds)) {
            const sweep::SanitizerReport again = sweep::ReadLog(log, source, &symbolizer);
            d.reproduction = again.kind == d.report.kind ? "the call's script alone reproduces it"
                                                         : "the call's script alone kills a child, as: " +
                                                               (again.kind.empty() ? std::string("no report") : again.kind);
            continue;
        }
        std::string all;
        for (const std::string& s : d.scripts) all += "do\n" + s + "end\n";
        if (diesAlone(shared, cls->second, all, log, options.hangSeconds)) {
            d.reproduction = "reproduces with the " + std::to_string(d.scripts.size() - 1) + " calls before it";
        } else {
            d.reproduction = "does not reproduce on its own (it needs more of what the child did before)";
            unlink(log.c_str());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        usage();
        return 0;
    }
    if (!parse(argc, argv, options)) {
        usage();
        return 2;
    }
    const auto begin = Clock::now();
    TempFolder temp;
    const std::string scripts = temp.path() + "/scripts";
    const std::string writable = temp.path() + "/writable";
    writeFile(scripts + "/Script/sweep_main.lua",
              "function Load(v) return 0 end\nfunction Update(v) return 0 end\n"
              "function OnCommand(v) return 0 end\nfunction NetResult(v) return 0 end\n"
              "function OnChangeScene(v) return 0 end\n");
    std::filesystem::create_directories(writable);
    std::error_code ignored;
    std::filesystem::create_directory_symlink("/etc", scripts + "/Script/sweep_link", ignored);
    std::filesystem::create_directory_symlink("/etc", writable + "/sweep_link", ignored);
    setenv("TMPDIR", temp.path().c_str(), 1);
    unsetenv("ORVITH_WRITABLE_DIR");

    gfx::setLogQuiet(true);
    scriptworld::Start(scripts, "Script/sweep_main.lua");
    Q7FileUtils::SetWritableRoot((writable + "/").c_str());
    lua_State* L = CLua::sharedClass()->getLuaStack();
    sweep::OpenHelpers(L);

    sweep::Shared shared;
    shared.classes = sweep::ReadCatalog(L);
    shared.linkNames = {"sweep_link/passwd", "Script/sweep_link/passwd", "sweep_link"};
    shared.mainScript = "Script/sweep_main.lua";
    shared.quick = options.quick;
    if (options.list) {
        for (const sweep::SweptClass& c : shared.classes) {
            if (c.members.empty()) continue;
            std::printf("%s\t%s\t%zu members\n", c.name.c_str(), c.path.empty() ? "-" : c.path.c_str(), c.members.size());
        }
        return 0;
    }
    if (!options.run.empty()) {
        std::ifstream in(options.run);
        const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int cls = 0;
        for (size_t i = 0; i < shared.classes.size(); ++i)
            if (!options.classes.empty() && fnmatch(options.classes[0].c_str(), shared.classes[i].name.c_str(), 0) == 0) {
                cls = static_cast<int>(i);
                break;
            }
        gfx::setLogQuiet(false);
        const bool ran = sweep::RunAlone(shared, cls, script);
        std::printf("the script %s\n", ran ? "ran to its end" : "failed (its error is logged above)");
        return ran ? 0 : 1;
    }
    std::filesystem::create_directories(options.out + "/logs");
    std::filesystem::create_directories(options.out + "/notes");
    std::filesystem::remove_all(options.out + "/deaths", ignored);
    for (const auto& entry : std::filesystem::directory_iterator(options.out + "/notes")) std::filesystem::remove(entry);
    for (const auto& entry : std::filesystem::directory_iterator(options.out + "/logs")) std::filesystem::remove(entry);
    shared.notesDir = options.out + "/notes";
    shared.poolFile = options.out + "/pool.txt";
    std::filesystem::remove(shared.poolFile, ignored);
    const std::string source = ORVITH_SOURCE_DIR;

    sweep::Figures figures;
    std::vector<sweep::Task> tasks;
    for (size_t i = 0; i < shared.classes.size(); ++i) {
        const sweep::SweptClass& c = shared.classes[i];
        ++figures.classes;
        bool chosen = options.classes.empty();
        for (const std::string& pattern : options.classes) chosen = chosen || fnmatch(pattern.c_str(), c.name.c_str(), 0) == 0;
        if (!chosen || c.members.empty()) continue;
        sweep::Task task;
        task.cls = static_cast<int>(i);
        tasks.push_back(task);
    }
    if (!options.classes.empty()) figures.chosen = "those with members the --class patterns name";
    // The largest classes first, so the last children to end are short ones.
    std::stable_sort(tasks.begin(), tasks.end(), [&](const sweep::Task& a, const sweep::Task& b) {
        return shared.classes[a.cls].members.size() > shared.classes[b.cls].members.size();
    });
    if (options.parts > 1) {
        // Every N-th of them: parts of like sizes.
        std::vector<sweep::Task> part;
        for (size_t i = static_cast<size_t>(options.part); i < tasks.size(); i += static_cast<size_t>(options.parts))
            part.push_back(tasks[i]);
        tasks.swap(part);
        figures.chosen += ", part " + std::to_string(options.part + 1) + " of " + std::to_string(options.parts);
    }
    if (tasks.empty()) {
        std::fprintf(stderr, "no class with members is named so\n");
        return 2;
    }
    for (const sweep::Task& task : tasks) {
        ++figures.swept;
        for (const sweep::Member& m : shared.classes[task.cls].members) {
            ++figures.members;
            ++(m.kind == sweep::MemberKind::Function ? figures.functions : figures.variables);
        }
    }
    std::printf("sweeping %d classes (%s; %d members) with %d children at once; report in %s\n", figures.swept,
                figures.chosen.c_str(), figures.members, options.jobs, options.out.c_str());
    std::fflush(stdout);

    sweep::Symbolizer symbolizer(options.symbolizer);
    Runner runner(options, shared, source, symbolizer);
    signal(SIGINT, stop);
    signal(SIGTERM, stop);
    std::printf("the pool: an object of every class a script can make\n");
    runner.run({sweep::Task{}});
    shared.pool.makers.assign(shared.classes.size(), "");
    if (std::ifstream in{shared.poolFile}) {
        std::string line;
        while (std::getline(in, line)) {
            const size_t tab = line.find('\t');
            if (tab == std::string::npos) continue;
            const int cls = std::atoi(line.c_str());
            if (cls >= 0 && cls < static_cast<int>(shared.classes.size()) && shared.pool.makers[cls].empty())
                shared.pool.makers[cls] = line.substr(tab + 1);
        }
    }
    for (const std::string& maker : shared.pool.makers) figures.objects += maker.empty() ? 0 : 1;
    std::printf("the pool holds objects of %d classes (%.0f s)\n", figures.objects,
                std::chrono::duration<double>(Clock::now() - begin).count());
    std::fflush(stdout);
    if (!runner.interrupted) runner.run(tasks);
    if (runner.interrupted) std::printf("stopped: the report holds what the run had done\n");
    else if (options.confirm) confirm(shared, runner.deaths, options, source, symbolizer);
    const sweep::Figures& counted = runner.figures;
    figures.calls = counted.calls;
    figures.accepted = counted.accepted;
    figures.repeated = counted.repeated;
    figures.unmade = counted.unmade;
    figures.foreign = counted.foreign;
    figures.slow = counted.slow;
    figures.unreachable = counted.unreachable;
    figures.children = counted.children;
    figures.deaths = counted.deaths;
    figures.sanitizerLines = counted.sanitizerLines;
    figures.gaveUp = counted.gaveUp;
    figures.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    sweep::WriteReport(figures, runner.deaths, runner.leftOut, options.out);
    if (runner.interrupted) return 130;
    return figures.deaths == 0 && figures.sanitizerLines == 0 ? 0 : 1;
}
