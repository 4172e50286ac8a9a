// @file The tokenisers of the authored option and script texts.
#include "ui/ScriptTokenizer.h"

#include <string>
#include <utility>

#include "text/STRINGUTIL.h"

namespace scripttokens {

namespace {

// Cuts authored text into tokens in two ways: split skips runs of separators and so yields no
// token for them, while splitBy yields one for each gap, even an empty one. Both hand each raw
// token to finishToken, which trims it and carries a flag to the next round, so that the token
// after "text" keeps its blanks.
const char* const kSeparators = "()=,\n<>";
const char* const kTrimChars = " \t\n\v";

bool isTextToken(const Q7String& token) { return token.CompareNoCase("text") == 0; }

/// Trims unless the previous token was "text"; remembers whether this one is.
void finishToken(std::string& token, bool& previousWasText) {
    // The flag still describes the previous token here; it must be read before the next line
    // overwrites it.
    if (!previousWasText) STRINGUTIL::trim(token, kTrimChars);
    previousWasText = isTextToken(Q7String(token));
}

}  // namespace

std::deque<Q7String> split(Q7String text, bool padZero) {
    std::deque<Q7String> tokens;
    // The loop drops a token that no separator follows, so this newline closes the last one.
    text += "\n";
    std::string separators = kSeparators;
    bool previousWasText = false;
    size_t position = 0;
    for (;;) {
        const size_t start = text.find_first_not_of(separators, position);
        if (start == std::string::npos) break;
        const size_t end = text.find_first_of(separators, start);
        if (end == std::string::npos) break;
        std::string token = text.substr(start, end - start);
        finishToken(token, previousWasText);
        separators = previousWasText ? "\n" : kSeparators;
        // The position stays on the separator itself. After "text" only a newline separates, so
        // "text=Hi, you" gives "text" and then "=Hi, you".
        position = end;
        if (padZero && token == "0") {
            // At least one empty token is added: 5 tokens grow to 8, and 4 also grow to 8.
            do {
                tokens.emplace_back();
            } while (tokens.size() % 4 != 0);
        } else {
            tokens.emplace_back(std::move(token));
        }
    }
    return tokens;
}

std::deque<Q7String> splitBy(Q7String text, Q7String separator) {
    std::deque<Q7String> tokens;
    bool previousWasText = false;
    size_t position = 0;
    // A position equal to the size still makes a round, so an empty text gives one empty token.
    while (position <= text.size()) {
        const size_t found = text.find_first_of(separator, position);
        std::string token = text.substr(position, found == std::string::npos ? std::string::npos : found - position);
        finishToken(token, previousWasText);
        tokens.emplace_back(std::move(token));
        if (found == std::string::npos) break;
        position = found + (text[found] == '\n' ? 2 : 1);
    }
    return tokens;
}

}  // namespace scripttokens
