// The header check of a patch file transfer: which answers a fresh or resumed file accepts.
#include <gtest/gtest.h>

#include <string>

#include "net/CPatchFileDownloader.h"

namespace {

// Feeds whole HTTP header texts to CPatchFileDownloader::ResponseCheck and checks its verdict.
// CheckLines starts a check with the offset to resume from, passes it one line at a time until the
// text ends or onLine returns false, and copies the outcome into an Answer.
struct Answer {
    bool accepted;
    bool resumeRefused;
    int64_t rangeStart;
};

Answer CheckLines(const std::string& lines, int64_t resumeFrom) {
    CPatchFileDownloader::ResponseCheck check;
    check.start(resumeFrom);
    size_t at = 0;
    while (at < lines.size()) {
        size_t end = lines.find('\n', at);
        // Each line keeps its newline, and a last line without one runs to the end of the text.
        // Moving past the newline also guarantees that the loop advances.
        end = end == std::string::npos ? lines.size() : end + 1;
        const std::string line = lines.substr(at, end - at);
        at = end;
        if (!check.onLine(line.data(), line.size())) break;
    }
    return {check.accepted, check.resumeRefused, check.rangeStart};
}

TEST(CPatchFileDownloaderResponseCheck, AResumeIsAcceptedOnlyAtItsOwnOffsetAndTrailersChangeNothing) {
    const std::string partial = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 1000-2999/3000\r\n\r\n";
    // A resume needs a 206 whose range starts at the requested offset: 1000 matches, 500 does not,
    // and a 200 would send the file from its beginning. The redirect row shows that a 302 does not
    // settle the verdict, the trailer row that a malformed Content-Range after the accepted
    // headers no longer alters it.
    struct Case {
        const char* name;
        std::string lines;
        int64_t resumeFrom;
        bool accepted;
        bool resumeRefused;
    } cases[] = {
        {"resume at its offset", partial, 1000, true, false},
        {"resume at another offset", partial, 500, false, true},
        {"whole file instead of the rest", "HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n", 1000, false, true},
        {"redirect, then the rest", "HTTP/1.1 302 Found\r\nLocation: /x\r\n\r\n" + partial, 1000, true, false},
        {"trailer after the accepted headers", partial + "Content-Range: b/\r\n\r\n", 1000, true, false},
        {"fresh file, whole answer", "HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n", 0, true, false},
    };
    for (const Case& c : cases) {
        const Answer answer = CheckLines(c.lines, c.resumeFrom);
        EXPECT_EQ(c.accepted, answer.accepted) << c.name;
        EXPECT_EQ(c.resumeRefused, answer.resumeRefused) << c.name;
        // A fresh file is answered without a range, so the start is compared only for accepted
        // resumes.
        if (answer.accepted && c.resumeFrom > 0) {
            EXPECT_EQ(c.resumeFrom, answer.rangeStart) << c.name;
        }
    }
}

}  // namespace
