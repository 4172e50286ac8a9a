// @file Test support of the game-end banner: its result and emblem files, and what a built banner shows.
#pragma once

#include <string>
#include <vector>

#include "ingame/scene/CGameEndPopup.h"
#include "support/Q7SprWriter.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"

namespace ingame_test {

/// The emblems of the banner, by scene index of "spr/img_font_ingame1.q7spr".
inline const std::vector<std::string>& EndBannerEmblems() {
    static const std::vector<std::string> names = {"GameEffectEnd_Triple",          "GameEffectEnd_Line",
                                                   "GameEffectEnd_Magic",           "GameEffectEnd_time",
                                                   "GameEffectEnd_turn",            "GameEffectEnd_WinByBankruptcy",
                                                   "GameEffectEnd_Bankruptcy"};
    return names;
}

/// Writes "<root>/spr/pop_result.q7spr" ("win" and "lose": a 100 x 100 "<_layer>rule" starting at 600 ms and
/// "<text>Tourism") and "<root>/spr/img_font_ingame1.q7spr" (the emblems, 200 x 100 each); the "spr" folder
/// exists. False when a file cannot be written.
inline bool WriteEndBannerFiles(const std::string& root) {
    Q7SprWriter result;
    result.sheet(32, 16);
    for (const char* name : {"win", "lose"}) {
        auto& m = result.multiScene(name, 2000);
        m.bound(0, {0, 0}, {400, 300});
        m.track("<_layer>rule", 4).setScript("", 0, 100, 100, 0).start = 600;
        m.track("<text>Tourism", 4).setScript("k_info", 0, 200, 300, 150);
    }
    Q7SprWriter emblems;
    emblems.sheet(32, 16);
    for (const std::string& name : EndBannerEmblems()) {
        auto& s = emblems.scene(name, 500);
        s.cell(0, 0, 200, 100, -1, 0);
        s.bound(0, {0, 0}, {200, 100});
    }
    return result.write(root + "/spr/pop_result.q7spr") && emblems.write(root + "/spr/img_font_ingame1.q7spr");
}

/// The text of a font control of the banner, "(none)" without one.
inline std::string EndBannerText(CGameEndPopup* banner, const char* control) {
    auto* font = dynamic_cast<CCQ7Font*>(banner->getControl(control));
    return font ? std::string(font->getText().c_str()) : std::string("(none)");
}

/// The emblem scene in the banner's rule layer, "" without one.
inline std::string EndBannerEmblem(CGameEndPopup* banner) {
    gfx::Node* rule = banner->getControl("<_layer>rule");
    if (!rule) return "(no layer)";
    const std::vector<std::string>& names = EndBannerEmblems();
    for (gfx::Node* child : rule->getChildren())
        if (auto* sprite = dynamic_cast<CCQ7Sprite*>(child)) {
            const int index = sprite->aniGetDrawingNo();
            return index >= 0 && index < static_cast<int>(names.size()) ? names[index] : "?";
        }
    return "";
}

}  // namespace ingame_test
