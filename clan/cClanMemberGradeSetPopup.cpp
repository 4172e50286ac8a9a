// @file The grade and expulsion popup: the choosable grades, the guard, the grade change and the expulsion.
#include "clan/cClanMemberGradeSetPopup.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "clan/ClanScreenSupport.h"
#include "clan/cClanManager.h"
#include "data/cDataFileManager.h"
#include "net/cNet.h"
#include "text/STRINGUTIL.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cFamilyMessageBox.h"

namespace {

using namespace clanui;

// Control indexes run from 1 to this value inclusive. onGradeCommand tests the digits '1' to '4'
// on its own, and GetMemberGradeByUIIndex has one case for each, so they must change together.
constexpr int kUIIndexCount = 4;

cClanManager* Clans() { return cSingleton<cClanManager>::sharedClass(); }

/// The player's own grade (normal without a member record).
int OwnGrade() {
    cClanManager* clans = Clans();
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cPlayer* me = global ? global->GetMyPlayerInfo() : nullptr;
    const cFamilyMemberInfo* mine = me ? clans->getMember(me->UI.userUID) : nullptr;
    return mine ? int{mine->getInfo()->MemberGrade} : int{FM_GRADE_NORMAL};
}

std::string GradeName(int grade) { return Text(cClanManager::getStringMemberGrade(grade)); }

}  // namespace

// Ties the position on screen to the grade constant, so the layout order does not depend on the
// numeric values. An index outside 1 to 4 gives the normal grade.
int cClanMemberGradeSetPopup::GetMemberGradeByUIIndex(int index) {
    switch (index) {
        case 1: return FM_GRADE_NORMAL;
        case 2: return FM_GRADE_SPECIAL;
        case 3: return FM_GRADE_VICE_MASTER;
        case 4: return FM_GRADE_MASTER;
        default: return FM_GRADE_NORMAL;
    }
}

void cClanMemberGradeSetPopup::show(int64_t userUID) {
    if (PopupLayer()) ShowOnPopupLayer(create_func<cClanMemberGradeSetPopup>::create(userUID), kTag);
}

// The layout has to load first because the later steps look up its controls. If the member is not
// found, the popup still opens, but its texts, choices and check mark are not set up here.
bool cClanMemberGradeSetPopup::init(int64_t userUID) {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(kFile, "clan_membership_pop", true, 1)) return false;
    setCommandTarget(this, &cClanMemberGradeSetPopup::onGradeCommand);
    m_userUID = userUID;
    if (const cFamilyMemberInfo* member = Clans()->getMember(userUID)) {
        const stFAMILY_MEMBER_INFO& info = *member->getInfo();
        // Both grades start equal, so the SetCheckMark call below marks the present grade and
        // leaves the save button disabled until another is picked.
        m_currentGrade = m_selectedGrade = info.MemberGrade;
        SetText(this, "<text>txt1", TextWith("mg11167", "##USERNAME##", info.nickName()));
        SetText(this, "<text>txt2", TextWith("mg11168", "##CURRENTMEMBERSHIP##", GradeName(m_currentGrade)));
        const int own = OwnGrade();
        for (int index = 1; index <= kUIIndexCount; ++index) {
            // Grades from the player's own downwards in rank can be chosen. With own grade 2,
            // grades 2 and 3 are offered and grade 1 is not. OnCommandApply applies the same bound
            // again.
            const bool choosable = GetMemberGradeByUIIndex(index) >= own;
            SetVisible(this, STRINGUTIL::printed("<scene>bg_check%d", index).c_str(), choosable);
            SetEnabled(this, STRINGUTIL::printed("<btn>selected_%d", index).c_str(), choosable);
        }
        SetCheckMark(m_selectedGrade);
    }
    buildIcons();
    SetVisible(this, "<btn>expel", Clans()->checkPermit(FM_PERMIT_KICK));
    return true;
}

void cClanMemberGradeSetPopup::buildIcons() {
    cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (!tables) return;
    for (const stFAMILY_MEMBERSHIP_CONTROL& row : tables->GetFamilyMembershipControl()) {
        // The name is read from a fixed-size array, so the length is bounded in case no
        // terminating zero is present.
        const std::string icon(row.iconName, strnlen(row.iconName, sizeof row.iconName));
        // A table value of "-1" means that this row has no icon.
        if (icon == "-1") continue;
        char name[48];
        // Group and value4 select the layer: 2 and 1 give "<layer>icon2_1". A row whose layer is
        // not in the layout is skipped.
        std::snprintf(name, sizeof name, "<layer>icon%d_%d", int{row.group}, int{row.value4});
        gfx::Node* layer = getControl(name);
        if (!layer) continue;
        CCQ7Sprite* sprite = CCQ7Sprite::spriteMultiSceneWithFile("spr/image.q7spr", icon.c_str());
        if (!sprite) continue;
        const gfx::Size size = layer->getContentSize();
        // Half the layer's size puts the sprite's position at the middle of the layer.
        sprite->setPosition(gfx::Vec2(size.width / 2, size.height / 2));
        sprite->aniSetPlayLoop(true);
        sprite->playAnimation();
        layer->addChild(sprite);
    }
}

// Records the choice and redraws all marks, so the previous one disappears. Nothing is sent here;
// a grade that none of the indexes maps to simply shows no mark.
void cClanMemberGradeSetPopup::SetCheckMark(int grade) {
    m_selectedGrade = grade;
    for (int index = 1; index <= kUIIndexCount; ++index)
        SetVisible(this, STRINGUTIL::printed("<scene>check%d", index).c_str(), GetMemberGradeByUIIndex(index) == grade);
    SetEnabled(this, "<btn>save", m_selectedGrade != m_currentGrade);
}

// Checks the choice and asks for confirmation; the request itself goes out from onApplyAnswer. An
// unchanged grade or a missing permission ends it without a notice.
void cClanMemberGradeSetPopup::OnCommandApply() {
    cClanManager* clans = Clans();
    if (m_selectedGrade == m_currentGrade || !clans->checkPermit(FM_PERMIT_GRADE)) return;
    const int own = OwnGrade();
    // The member must rank below the player, and the new grade may not rank above the player. With
    // own grade 2, moving a member from 3 to 2 passes, while choosing 1, or changing a member who
    // already has 2, brings up the notice.
    if (own >= m_currentGrade || m_selectedGrade < own) {
        cFamilyMessageBox::showNotice("mg11282");
        return;
    }
    const cFamilyMemberInfo* member = clans->getMember(m_userUID);
    const std::string name = member ? member->getInfo()->nickName() : std::string();
    auto answer = [this](gfx::Node* sender, void* command) { onApplyAnswer(sender, command); };
    // The master grade gets a yes/no question of its own; other grades get a box that shows the
    // old and the new grade side by side.
    if (m_selectedGrade == FM_GRADE_MASTER) {
        const std::string body = TextWith("mg11107", "##USERNAME##", name);
        cFamilyMessageBox::showYesNo(body.c_str(), "mg11106", cFamilyMessageBox::kFamilyTag, this, answer);
        return;
    }
    const std::string body = TextWith("mg11204", "##USERNAME##", name);
    if (cFamilyMessageBox* box =
            cFamilyMessageBox::showMemberGrade(body.c_str(), cFamilyMessageBox::kFamilyTag, this, answer)) {
        SetText(box, "<text>member_txt1", GradeName(m_currentGrade));
        SetText(box, "<text>member_txt2", GradeName(m_selectedGrade));
    }
}

void cClanMemberGradeSetPopup::onApplyAnswer(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !Prologue(name, 0)) return;
    // Both kinds of confirmation box report to this handler, so either button name counts as
    // consent. Anything else only closes the box and leaves the popup open.
    const bool yes = std::strcmp(name, "<btn>yesBtn") == 0 || std::strcmp(name, "<btn>accept") == 0;
    cFamilyMessageBox::closeFamilMessageBox();
    if (!yes) return;
    // The member is looked up again because the record may have gone while the box was open, and
    // the request needs its FamID.
    const cFamilyMemberInfo* member = Clans()->getMember(m_userUID);
    if (!member) return;
    if (cNet* net = cSingleton<cNet>::getInstance())
        net->SendCS_FAM_MEMBER_GRADE(member->getInfo()->FamID, m_userUID, m_selectedGrade);
    closePopup();
}

// The permission is tested here as well as in init, which only decides whether the button is
// visible. Without a member record the question is shown with an empty name.
void cClanMemberGradeSetPopup::OnCommandKick() {
    if (!Clans()->checkPermit(FM_PERMIT_KICK)) return;
    const cFamilyMemberInfo* member = Clans()->getMember(m_userUID);
    const std::string body = TextWith("mg11109", "##USERNAME##", member ? member->getInfo()->nickName() : "");
    cFamilyMessageBox::showYesNo(
        body.c_str(), "mg11108", cFamilyMessageBox::kFamilyTag, this,
        m_life.guard([this](gfx::Node* sender, void* command) { onKickAnswer(sender, command); }));
}

void cClanMemberGradeSetPopup::onKickAnswer(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name || !Prologue(name, 0)) return;
    cFamilyMessageBox::closeFamilMessageBox();
    // Only the yes button leads to the request; after any other answer the popup stays open for
    // another choice.
    if (std::strcmp(name, "<btn>yesBtn") != 0) return;
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_FAM_KICK(m_userUID);
    closePopup();
}

void cClanMemberGradeSetPopup::onGradeCommand(gfx::Node*, void* command) {
    const char* text = static_cast<const char*>(command);
    if (!text || !Prologue(text, kCommandDelay)) return;
    const std::string name = text;
    // "<btn>selected" is 13 characters long, so in "<btn>selected_2" the digit is at index 14 and
    // the length is 15. The length is tested before the digit is read. Here '2' becomes index 2,
    // which selects FM_GRADE_SPECIAL.
    if (name.compare(0, 13, "<btn>selected") == 0 && name.size() == 15 && name[14] >= '1' && name[14] <= '4') {
        SetCheckMark(GetMemberGradeByUIIndex(name[14] - '0'));
    } else if (name == "<btn>save") {
        OnCommandApply();
    } else if (name == "<btn>expel") {
        OnCommandKick();
    } else if (name == "<btn>help") {
        gfx::Node* host = getControl("<layer>tooltip");
        CCQ7PopupEx* tip = host ? CCQ7PopupEx::simplePopup(kFile, "tooltip", false, 1) : nullptr;
        if (tip) {
            // Clearing the layer first keeps repeated presses from stacking tooltips. The new one
            // is created before that, so a failed creation leaves the layer as it was.
            host->removeAllChildren();
            host->addChild(tip);
        }
    } else if (name == "<btn>close") {
        closePopup();
    }
}
