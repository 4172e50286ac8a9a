// @file The lobby's token cache: what the character token in the lobby's centre was last drawn with.
#pragma once

#include <cstdint>

/// The character, skin and rank tier (and rank point) the lobby's token was last drawn with; -1 = nothing
/// drawn. The lobby redraws its token only when the first three change.
struct standTokenInfo {
    int32_t _characterType = -1;  ///< character (card item) id
    int32_t _cardLevel = -1;      ///< skin id
    int32_t _rank = -1;           ///< rank tier
    int64_t _score = -1;          ///< rank point

    /// True when the token was last drawn with this character, skin and rank tier.
    bool isSame(int characterType, int cardLevel, int rank) const {
        return _characterType == characterType && _cardLevel == cardLevel && _rank == rank;
    }
    /// Records what the token is drawn with now.
    void set(int characterType, int cardLevel, int rank, int64_t score) {
        _characterType = characterType;
        _cardLevel = cardLevel;
        _rank = rank;
        _score = score;
    }
};
