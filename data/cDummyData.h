// @file The demonstration cards, accessories, cubes, hearts and mails of the out-game tutorials.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/cSingleton.h"

class cCardTarnelItem;
class cCubeItem;
class cMailBoxInfo;
class cReceiveSocialPointInfo;
class cSkillItem;
class cSkillManager;
class cTarnelItemManager;

/// The demonstration data of the out-game tutorials (cSingleton<cDummyData>); the application object deletes it
/// at the end of the process.
///
/// --- Points of attention ---
/// - Each map is made by the first add of its kind and owns its objects; a clear deletes it again.
/// - Every getter answers nothing (and list getters leave the vector untouched) unless an out-game tutorial
///   script is in use, although the maps keep their objects.
/// - Main thread only.
class cDummyData : public cSingleton<cDummyData> {
public:
    typedef std::map<int64_t, std::unique_ptr<cCardTarnelItem>> CardMap;
    typedef std::map<int64_t, std::unique_ptr<cSkillItem>> SkillMap;
    typedef std::map<int64_t, std::unique_ptr<cCubeItem>> CubeMap;
    typedef std::map<int64_t, std::unique_ptr<cReceiveSocialPointInfo>> SocialMap;
    typedef std::map<int64_t, std::unique_ptr<cMailBoxInfo>> MailMap;

    cDummyData();
    ~cDummyData() override;
    cDummyData(const cDummyData&) = delete;
    cDummyData& operator=(const cDummyData&) = delete;

    bool checkCard() const { return scriptRuns() && m_cards; }
    bool checkSkill() const { return scriptRuns() && m_skills; }
    bool checkCube() const { return scriptRuns() && m_cubes; }
    bool checkSocial() const { return scriptRuns() && m_socials; }
    bool checkMail() const { return scriptRuns() && m_mails; }

    cCardTarnelItem* getCard(int64_t uid) const;
    cSkillItem* getSkill(int64_t uid) const;
    cCubeItem* getCube(int64_t uid) const;
    /// The first cube in uid order planted in the slot.
    cCubeItem* getCube(int slot) const;
    cReceiveSocialPointInfo* getSocial(int64_t uid) const;
    cMailBoxInfo* getMail(int64_t uid) const;

    /// Empties and fills the vector in uid order when the check passes; answers the check.
    bool getCardList(std::vector<cCardTarnelItem*>& out) const;
    bool getSkillList(std::vector<cSkillItem*>& out) const;
    bool getCubeList(std::vector<cCubeItem*>& out) const;
    /// The map itself when the check passes, else null.
    SocialMap* getSocialList() const { return checkSocial() ? m_socials.get() : nullptr; }
    MailMap* getMailList() const { return checkMail() ? m_mails.get() : nullptr; }

    /// Reuses the card of the uid or makes one: {uid, item id, level, no copies}.
    void addCard(int64_t uid, int itemId, int level);
    /// Reuses the accessory of the uid or makes one: {uid, skill id, enchant count, no copies}.
    void addSkill(int64_t uid, int skillId, int enchantCount);
    /// Destroys the accessory of the uid when the check passes; answers whether it was there.
    bool delSkill(int64_t uid);
    /// Reuses the cube of the uid or makes one, ready after the growth seconds of the growth row (0 without it).
    void addCube(int64_t uid, int cubeId, int slot, int growthRow);
    /// Reuses the heart of the uid or makes one from the system sender, received now.
    void addSocial(int64_t uid, const std::string& senderName);
    /// Reuses the mail of the uid or makes one, sent now and readable for 30 days.
    void addMail(int64_t uid, const std::string& title, const std::string& text, int itemId, int currencyType,
                 int64_t amount, int skillStoreId);

    void clearCard();
    void clearSkill();
    void clearCube();
    void clearSocial();
    void clearMail();
    /// The five clears in that order.
    void clearAll();

    /// The item and skill table managers of the table holder (null before it exists).
    cTarnelItemManager* getTarnelItemManager() const;
    cSkillManager* getSkillManager() const;

private:
    /// An out-game tutorial script is in use.
    static bool scriptRuns();

    std::unique_ptr<CardMap> m_cards;     ///< demonstration cards by owned uid
    std::unique_ptr<SkillMap> m_skills;   ///< demonstration accessories by owned uid
    std::unique_ptr<CubeMap> m_cubes;     ///< demonstration cubes by owned uid
    std::unique_ptr<SocialMap> m_socials; ///< demonstration hearts by heart uid
    std::unique_ptr<MailMap> m_mails;     ///< demonstration mails by mail uid
};
