// @file The tokenisers of the authored option and script texts (track options, state-machine scripts).
#pragma once

#include <deque>

#include "ui/Q7String.h"

namespace scripttokens {

/// Tokens separated by "()=,\n<>", trimmed; after a token "text" the next runs to the end of its line,
/// untrimmed. With `padZero` a token "0" becomes empty tokens up to the next multiple of four.
std::deque<Q7String> split(Q7String text, bool padZero);
/// Tokens between the characters of `separator`, trimmed as above; empty tokens are kept.
std::deque<Q7String> splitBy(Q7String text, Q7String separator);

}  // namespace scripttokens
