// @file The banner picture layer: a picture from a URL (PNG, JPEG or a GIF's first frame) or a placeholder.
#include "net/CCustomUrlImageLayer.h"

#include "host/engine/Sprite.h"
#include "host/engine/Texture2D.h"
#include "host/render/Q7Gif.h"
#include "net/CUrlImageCache.h"
#include "net/CUrlImageLayer.h"

namespace {

// Shows the picture of a URL by polling its cache entry from the scheduler. setImageUrl starts the
// poll; updateFrame waits for state 2, stops the poll and lets CreateUrlImage decode the bytes by
// format. A failed decode or an expired wait brings the placeholder back. Both pictures pass
// through UpdateImage with the current target size, so setTargetSize belongs before them: it does
// not place an existing picture again.
const char kPollKey[] = "CCustomUrlImageLayer::updateFrame";

/// A sprite of the first frame of a GIF; null when it has none.
gfx::Sprite* GifSprite(const unsigned char* data, int length) {
    Q7Gif gif;
    if (!gif.LoadFromData(data, length) || gif.GetTotalFrame() <= 0) return nullptr;
    const Q7GifImage* frame = gif.GetFrameImage(0);
    if (!frame) return nullptr;
    gfx::RefPtr<gfx::Texture2D> texture(new gfx::Texture2D());
    texture->release();
    const gfx::Size size(static_cast<float>(frame->width), static_cast<float>(frame->height));
    if (!texture->initWithData(frame->pixels.data(), frame->pixels.size(), frame->width, frame->height, size))
        return nullptr;
    return gfx::Sprite::createWithTexture(texture.get());
}

}  // namespace

bool CCustomUrlImageLayer::init() { return gfx::Layer::init(); }

void CCustomUrlImageLayer::setVisible(bool visible) {
    gfx::Layer::setVisible(visible);
    // Runs when hiding too; the result is ignored, so without a finished entry the current picture
    // stays.
    CreateUrlImage();
}

void CCustomUrlImageLayer::setTargetSize(float width, float height) {
    m_targetSize = gfx::Size(width, height);
    setContentSize(m_targetSize);
}

void CCustomUrlImageLayer::showPlaceholder() {
    UpdateImage(CUrlImageLayer::spriteFromFile(m_placeholder));
}

void CCustomUrlImageLayer::UpdateImage(gfx::Sprite* sprite) {
    CUrlImageLayer::placePicture(this, sprite, m_targetSize);
}

void CCustomUrlImageLayer::setImageUrl(std::string url, std::string placeholder) {
    m_url = url;
    m_placeholder = placeholder;
    const bool known = CUrlImageCache::sharedManager()->GetUrlImageInfo(url, url) != nullptr;
    // With a finished entry the placeholder is skipped, and the first poll places the picture.
    if (!CUrlImageLayer::finishedEntry(url)) showPlaceholder();
    m_format = CUrlImageLayer::guessFormat(url);
    m_pollCount = 0;
    // Drops the poll of an earlier URL, which uses the same key.
    unschedule(kPollKey);
    schedule([this](float dt) { updateFrame(dt); },
             known ? CUrlImageLayer::kReadyInterval : CUrlImageLayer::kQueuedInterval, kPollKey);
}

void CCustomUrlImageLayer::updateFrame(float) {
    URL_IMAGE_INFO* entry = CUrlImageCache::sharedManager()->GetUrlImageInfo(m_url, m_url);
    if (!entry) return;
    const int state = entry->state.load(std::memory_order_acquire);
    if (state != 2) {
        // With a limit of 200, poll 201 turns state 3 into 2 and returns; the poll stays
        // scheduled, so poll 202 builds the picture.
        if (++m_pollCount > CUrlImageLayer::kMaxPolls) {
            if (state == 3) {
                entry->state = 2;  // read on this thread: the wait limit lets it show
            } else {
                unschedule(kPollKey);  // the download stays the worker's
                showPlaceholder();
            }
        }
        return;
    }
    // Must precede CreateUrlImage, which picks the decoder by m_format: a guess of 1 with an entry
    // format of 3 goes to GifSprite.
    if (entry->format != 0 && entry->format != m_format) m_format = entry->format;
    unschedule(kPollKey);
    if (!CreateUrlImage()) {
        showPlaceholder();
        entry->state = 2;
    }
}

bool CCustomUrlImageLayer::CreateUrlImage() {
    URL_IMAGE_INFO* entry = CUrlImageLayer::finishedEntry(m_url);
    if (!entry) return false;
    gfx::Sprite* sprite = nullptr;
    if (m_format == 1 || m_format == 2) sprite = CUrlImageLayer::spriteFromData(entry->data.data(), entry->length);
    else if (m_format == 3) sprite = GifSprite(entry->data.data(), entry->length);
    if (!sprite) return false;
    UpdateImage(sprite);
    return true;
}
