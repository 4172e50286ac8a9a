// @file The clan creation popup: name, introduction, join type and grade, emblem and the creation price.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "clan/cClanEditPopup.h"
#include "core/ClientTagCodes.h"
#include "net/RequestRecords.h"
#include "ui/create_func.h"

/// The popup that founds a clan ("Create_clan" of "spr/clan.q7spr"): popup-layer child 638, dimmed, open action 1.
/// The creation answer closes it whatever its result.
///
/// Made by `create_func<cClanCreatePopup>::create()` (autoreleased, null when the layout does not load) through
/// `show()`, owned by the current scene's popup layer.
///
/// Points of attention:
/// - A name is kept trimmed of spaces, at most 32 bytes and more than one character; a listed word empties it.
/// - "<btn>create" shows only with an accepted introduction and a name longer than 1 byte.
/// - Main thread only.
class cClanCreatePopup : public cClanEditPopup {
public:
    static constexpr int kTag = tagClanCreatePopup;

    /// On the current scene's popup layer, in place of an open one.
    static void show();
    /// The typed name is checked and accepted or refused.
    virtual void TextFieldDetachWithIME_name();
    /// The typed introduction is accepted unless it holds a listed word.
    virtual void TextFieldDetachWithIME_desc();

    /// The emblem picked (from the emblem popup).
    void SetEmblemInfo(const stEMBLEM_INFO& emblem);
    void SetJoinGrade(int grade);
    /// "<btn>create" shown exactly with an introduction and a name longer than 1 byte.
    void SetCreateButton();
    /// Sends the creation when the level and the currency allow.
    void commandCreate();
    /// The command handler of the popup.
    void onCreateCommand(gfx::Node* sender, void* command);

    const std::string& getClanName() const { return m_clanName; }
    const std::string& getClanIntroduce() const { return m_clanIntroduce; }
    const stEMBLEM_INFO& getEmblem() const { return m_emblem; }
    int getJoinGrade() const { return m_joinGrade; }

protected:
    template <class T>
    friend struct create_func;
    cClanCreatePopup() = default;

private:
    void buildEditPopup() override;
    void BuildCreateButton();
    void SetJoinType(int type);

    std::string m_clanName;       ///< accepted name
    std::string m_clanIntroduce;  ///< accepted introduction
    stEMBLEM_INFO m_emblem{1, 1, 1, 0};
    int m_playTime = 0;
    int m_joinType = 0;   ///< 0 at once, 1 on approval
    int m_joinGrade = 0;  ///< a join-grade type
};
