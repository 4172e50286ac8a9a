// @file The harness as a plain program: runs the given files (or folders of files), or its own seeds when given none.
#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"

// Replays inputs in one process: set-up runs once, then each seed or file goes through the harness
// entry in turn, so state a harness keeps carries over from one input to the next. A broken
// promise aborts on the spot, so the final count is printed only when no input did.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

void RunOne(const std::string& bytes) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Folders are walked recursively; `count` grows by one per file run, not per folder.
bool RunPath(const std::string& path, int& count) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        std::fprintf(stderr, "no such input: %s\n", path.c_str());
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        DIR* dir = opendir(path.c_str());
        if (!dir) return false;
        std::vector<std::string> names;
        while (dirent* e = readdir(dir)) {
            // Skipping dot names leaves out "." and "..", which would recurse without end, and
            // hidden files too.
            if (e->d_name[0] != '.') names.push_back(path + "/" + e->d_name);
        }
        closedir(dir);
        bool ok = true;
        // The call stands left of `&&`, so one failed path does not stop the rest.
        for (const std::string& name : names) ok = RunPath(name, count) && ok;
        return ok;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    RunOne(ss.str());
    ++count;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    int count = 0;
    bool ok = true;
    if (argc <= 1) {
        const std::vector<std::string> seeds = fuzzsupport::Seeds();
        if (seeds.empty()) {
            std::fprintf(stderr, "the harness has no seeds\n");
            return 1;
        }
        for (const std::string& seed : seeds) {
            RunOne(seed);
            ++count;
        }
    } else {
        for (int i = 1; i < argc; ++i) ok = RunPath(argv[i], count) && ok;
    }
    std::printf("replayed %d inputs\n", count);
    return ok ? 0 : 1;
}
