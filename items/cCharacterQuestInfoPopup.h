// @file The character quest popup: the story stage that opens a card's quest skill, its reward and its start.
#pragma once

#include "ui/CCQ7PopupEx.h"

/// The quest popup ("Episode_Object_Pop_N" of "spr/Pop_Episode.q7spr", tag 612).
///
/// --- Points of attention ---
/// - `create` adds the popup to the current scene's popup layer (replacing one of its tag); null when the file is
///   missing.
/// - "<btn>goto" inside a room shows "s6360" and changes nothing; elsewhere it notes the character quest in the
///   global state and sends 10035 for the stage.
/// - Main thread only.
class cCharacterQuestInfoPopup : public CCQ7PopupEx {
public:
    static constexpr const char* kFile = "spr/Pop_Episode.q7spr";
    static constexpr int kTag = 612;

    static cCharacterQuestInfoPopup* node();
    /// Item id, quest skill id, a flag kept as it is, quest view (the start button shown but disabled).
    static cCharacterQuestInfoPopup* create(int itemId, int questSkillId, bool flag, bool questView);
    bool InitQuestInfo(int itemId, int questSkillId, bool flag, bool questView);
    using CCQ7PopupEx::init;

    void SetQuestInfo();
    void OnCommand(gfx::Node* sender, void* command);

    int getQuestSkillId() const { return m_questSkillId; }
    int getStageId() const { return m_stageId; }
    /// The quest can be played: not open yet and the card's level reaches its open level.
    bool isAvailable() const { return m_available; }

protected:
    cCharacterQuestInfoPopup() = default;

private:
    int m_itemId = 0;        ///< the card
    int m_questSkillId = 0;  ///< the quest skill the stage opens
    bool m_flag = false;     ///< kept for the callers; changes nothing here
    bool m_questView = false;///< the start button is shown but disabled
    int m_stageId = 0;       ///< the quest's story stage (found while filling)
    int m_requiredLevel = 0; ///< the stage's required player level
    bool m_available = false;
};
