// @file The progress of one story condition: the comparisons and the achievement test.
#include "story/CEventProgress.h"

#include "story/StoryEventTypes.h"

namespace STORYMODE {

// Tracks one story condition in two steps: CheckValue records a new value under the comparison it
// is given, then IsNowAchieve judges the recorded value against the target. CheckValue can clear
// the complete flag but does not set it; that is left to the caller through SetComplete, as is the
// started flag through SetCheckStart.
bool CEventProgress::CheckValue(int subtype, int value) {
    switch (subtype) {
        case eSTORYMODE_SUBTYPE_ALWAYS:
            // Counts calls and ignores the value: with target 3 the condition is met at the third
            // call.
            ++m_check;
            return true;
        case eSTORYMODE_SUBTYPE_EQUAL:
            // The target value counts once; while it stays recorded, repeats answer false.
            if (value != m_target || value == m_check) return false;
            m_check = value;
            return true;
        case eSTORYMODE_SUBTYPE_NOT_EQUAL:
            if (value == m_check) return false;
            m_check = value;
            return true;
        case eSTORYMODE_SUBTYPE_MAINTAIN_LESS:
        case eSTORYMODE_SUBTYPE_MAINTAIN_GREATER: {
            const bool less = subtype == eSTORYMODE_SUBTYPE_MAINTAIN_LESS;
            // Until the caller sets the started flag any value is taken, since the initial 0 is no
            // real reading. After that only a new extreme counts: for LESS with 10 recorded, 8 is
            // taken and 9 then refused.
            if (m_started && (less ? value >= m_check : value <= m_check)) return false;
            m_check = value;
            return true;
        }
        case eSTORYMODE_SUBTYPE_LESS:
        case eSTORYMODE_SUBTYPE_GREATER:
            // For GREATER with target 100, a completed condition stays complete at exactly 100 and
            // is lost at 90, so it can be achieved again later.
            if (value == m_check) return false;
            m_check = value;
            // Crossing back over the target loses the condition again.
            if (m_complete && (subtype == eSTORYMODE_SUBTYPE_LESS ? value > m_target : value < m_target))
                m_complete = 0;
            return true;
        case eSTORYMODE_SUBTYPE_LESS_THAN_MORE:
            if (m_complete || value == m_check) return false;
            m_check = value;
            return true;
        default:
            return false;
    }
}

bool CEventProgress::IsNowAchieve() const {
    // Keeps a condition that was already marked complete from being reported a second time.
    if (m_complete) return false;
    switch (GetSubType(m_type)) {
        case eSTORYMODE_SUBTYPE_ALWAYS:
        case eSTORYMODE_SUBTYPE_MAINTAIN_GREATER:
        case eSTORYMODE_SUBTYPE_GREATER:
            return m_check >= m_target;
        case eSTORYMODE_SUBTYPE_EQUAL:
            return m_check == m_target;
        case eSTORYMODE_SUBTYPE_NOT_EQUAL:
            return m_check != m_target;
        case eSTORYMODE_SUBTYPE_MAINTAIN_LESS:
        case eSTORYMODE_SUBTYPE_LESS:
            return m_check <= m_target;
        case eSTORYMODE_SUBTYPE_LESS_THAN_MORE:
            // Both bounds are inclusive: 3 and 5 accept 3, 4 and 5.
            return m_lower <= m_check && m_check <= m_target;
        default:
            return false;
    }
}

}  // namespace STORYMODE
