// @file One row of a guide list.
#include "progress/cGuideContentList.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "progress/GuideContent.h"
#include "text/cStringTable.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Font.h"

namespace {

// Turns a guide record into a visible row in two steps: node() makes an empty layer, then
// InitScene loads the layout named by the record and fills it. The record's text fields hold
// string table keys, which are looked up before display, while its file and scene fields select
// the layout and an optional looping picture.
std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// A missing control or string table is tolerated: the control then keeps whatever the layout gave
// it.
void SetKeyText(CCQ7UILayer* ui, const char* control, const char* key, size_t size) {
    CCQ7Font* font = ui->getControlAsCCQ7Font(control);
    cStringTable* strings = cSingleton<cStringTable>::getInstance();
    if (font && strings) font->setText(strings->getText(Field(key, size).c_str()).c_str());
}

}  // namespace

cGuideContentList* cGuideContentList::node() {
    return gfx::init_autorelease(new (std::nothrow) cGuideContentList(),
                                 [&](cGuideContentList* row) { return row->CCQ7Layer::init(); });
}

cTotalGuideContentList* cTotalGuideContentList::node() {
    return gfx::init_autorelease(new (std::nothrow) cTotalGuideContentList(),
                                 [&](cTotalGuideContentList* row) { return row->CCQ7Layer::init(); });
}

// An unusable layout is the one failure reported; texts and picture are then not attempted. A
// missing picture still gives a valid row.
bool cGuideContentList::InitScene(const _GUIDECONTENTINFO& row) {
    m_row = row;
    const std::string file = guidecontent::SprFile(Field(row.listFileName, sizeof row.listFileName));
    const std::string multiScene = Field(row.listMultiSceneName, sizeof row.listMultiSceneName);
    if (file.empty() || multiScene.empty() || !initWithMultiSceneOfFile(file.c_str(), multiScene.c_str()))
        return false;
    if (gfx::Node* item = getControl("<layer>Item")) {
        const std::string image = guidecontent::SprFile(Field(row.ImgFileName, sizeof row.ImgFileName));
        const std::string scene = Field(row.ImgSceneAniName, sizeof row.ImgSceneAniName);
        CCQ7AnimationUILayerEx* picture =
            image.empty() || scene.empty() ? nullptr : CCQ7AnimationUILayerEx::simpleUI(image.c_str(), scene.c_str());
        if (picture) {
            const float w = picture->getContentSize().width;
            const float h = picture->getContentSize().height;
            // A picture without a size is added unscaled, since the divisions below need both
            // sides above zero.
            if (w > 0 && h > 0) {
                const gfx::Size area = item->getContentSize();
                // The smaller ratio keeps the whole picture inside the area with its proportions
                // intact. A 200 by 100 picture in a 100 by 100 area gives min(0.5, 1) = 0.5. Small
                // pictures are enlarged the same way.
                const float s = std::min(area.width / w, area.height / h);
                picture->setScale(s);
                const gfx::Vec2 at = picture->getPosition();
                // The position moves by half of the size lost in scaling. In the 200 by 100 case
                // at 0.5 that is 50 in x and 25 in y; for an enlarged picture the difference is
                // negative and the shift goes the other way.
                picture->setPosition(gfx::Vec2(at.x - (w - w * s) / 2, at.y - (h - h * s) / 2));
            }
            picture->aniSetPlayLoop(true);
            item->addChild(picture);
        }
    }
    SetKeyText(this, "<text>title", row.title, sizeof row.title);
    SetKeyText(this, "<text>content", row.content, sizeof row.content);
    return true;
}
