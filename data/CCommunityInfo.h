// @file One community link of the options screen, built from the community table.
#pragma once

#include <cstdint>
#include <string>

/// Community kinds of CCommunityInfo::iType.
enum eCommunityType {
    eCommunityType_Normal = 0,
    eCommunityType_ProbabilityDisclosure = 1,
};

/// One community link: texts empty and numbers 0 after construction; copying copies every field.
class CCommunityInfo {
public:
    std::string cLanguageType;   ///< language of the link
    std::string cIconSceneName;  ///< the icon's scene name
    std::string cMentString;     ///< string-table key of the description
    std::string cBtnString;      ///< string-table key of the button text
    int32_t iOpenKind = 0;       ///< 0: the slot's "<btn>Go" opens the link as an action link of type 12
    int32_t iMtLinkPriority = 0; ///< link priority
    int32_t iType = 0;           ///< eCommunityType
    std::string cLinkUrl;        ///< the link target
};
