// @file The profile picture layer: a picture from a URL (through the picture cache) or a default picture.
#include "net/CUrlImageLayer.h"

#include <cctype>
#include <cstring>
#include <memory>

#include "host/engine/ActionIntervals.h"
#include "host/engine/Clock.h"
#include "host/engine/Image.h"
#include "host/engine/Sprite.h"
#include "host/engine/Texture2D.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"
#include "net/CUrlImageCache.h"
#include "text/cUtil.h"

namespace {

// The one key for this layer's poll: schedulePolls and both stops in updateFrame must name the
// same key, or a poll would keep running after the picture is settled.
const char kPollKey[] = "CUrlImageLayer::updateFrame";
const char kDefaultPicture[] = "DefaultPicture.png";
const char kDefaultPictureBlue[] = "DefaultPictureBlue.png";

// The acquire load makes the fields written before state 2 was published visible to the main
// thread. Finished does not mean successful: a failed transfer also ends here, without data.
bool Finished(const URL_IMAGE_INFO& entry) {
    const int state = entry.state.load(std::memory_order_acquire);
    return state == 2 || state == 3;
}

}  // namespace

// --- shared helpers ---

bool CUrlImageLayer::isPng(const unsigned char* data, int length) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length test comes before memcmp, so a short buffer is never read past its end; the 8
    // signature bytes alone are rejected too.
    return data && length >= 9 && std::memcmp(data, kSignature, sizeof(kSignature)) == 0;
}

bool CUrlImageLayer::isJpg(const unsigned char* data, int length) {
    return data && length >= 5 && data[0] == 0xFF && data[1] == 0xD8;
}

int CUrlImageLayer::detectFormat(const unsigned char* data, int length) {
    if (isPng(data, length)) return 2;
    if (isJpg(data, length)) return 1;
    return 0;
}

int CUrlImageLayer::guessFormat(const std::string& url) {
    // Only the very end of the URL counts: "a.PNG" gives 2, while "a.png?s=50" ends in "=50" and
    // gives 1. A wrong guess is harmless, since CreateUrlImage replaces it with the format found
    // in the bytes.
    std::string tail = url.size() >= 3 ? url.substr(url.size() - 3) : url;
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (tail == "png") return 2;
    if (tail == "gif") return 3;
    return 1;
}

void CUrlImageLayer::placePicture(gfx::Node* layer, gfx::Sprite* sprite, const gfx::Size& target) {
    if (!layer) return;
    // The old picture goes even when `sprite` is null, so a default picture that fails to load
    // leaves the layer empty.
    layer->removeChildByTag(kPictureTag);
    if (!sprite) return;
    const gfx::Size& size = sprite->getContentSize();
    if (target.width > 0 && target.height > 0 && size.width > 0 && size.height > 0) {
        // Each axis scales on its own, so the picture fills the target without keeping its
        // proportions: 100 x 50 into 80 x 80 gives 0.8 and 1.6.
        sprite->setScaleX(target.width / size.width);
        sprite->setScaleY(target.height / size.height);
    }
    sprite->setAnchorPoint(gfx::Vec2(0.0f, 0.0f));
    sprite->setTag(kPictureTag);
    layer->addChild(sprite);
    sprite->setOpacity(0);
    sprite->runAction(gfx::FadeIn::create(kFadeSeconds));
}

gfx::Sprite* CUrlImageLayer::spriteFromData(const unsigned char* data, int length) {
    if (!data || length <= 0) return nullptr;
    gfx::RefPtr<gfx::Image> image(new gfx::Image());
    image->release();  // the handle keeps the one reference
    if (!image->initWithImageData(data, static_cast<size_t>(length))) return nullptr;
    gfx::RefPtr<gfx::Texture2D> texture(new gfx::Texture2D());
    texture->release();
    if (!texture->initWithImage(image.get())) return nullptr;
    return gfx::Sprite::createWithTexture(texture.get());
}

gfx::Sprite* CUrlImageLayer::spriteFromFile(const std::string& path) {
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> bytes(Q7FileUtils::GetFileData(path.c_str(), "rb", &size));
    // The upper bound keeps the cast to int below from turning negative.
    if (!bytes || size == 0 || size > 0x7fffffffUL) {
        Q7Log("CUrlImageLayer: picture %s not found", path.c_str());
        return nullptr;
    }
    return spriteFromData(bytes.get(), static_cast<int>(size));
}

URL_IMAGE_INFO* CUrlImageLayer::finishedEntry(const std::string& url) {
    URL_IMAGE_INFO* entry = CUrlImageCache::sharedManager()->findUrlImageInfo(url);
    if (!entry || !Finished(*entry) || entry->data.empty() || entry->length <= 0) return nullptr;
    return entry;
}

// --- the layer ---

bool CUrlImageLayer::init() { return gfx::Layer::init(); }

void CUrlImageLayer::setVisible(bool visible) {
    gfx::Layer::setVisible(visible);
    CreateUrlImage();
}

void CUrlImageLayer::setTargetSize(float width, float height) {
    // A picture already shown keeps its scale; the new size counts from the next placePicture.
    m_targetSize = gfx::Size(width, height);
    setContentSize(m_targetSize);
}

void CUrlImageLayer::SetDefaultPicture() {
    placePicture(this, spriteFromFile(m_defaultColor == 1 ? kDefaultPictureBlue : kDefaultPicture), m_targetSize);
}

void CUrlImageLayer::schedulePolls(float interval) {
    unschedule(kPollKey);
    schedule([this](float dt) { updateFrame(dt); }, interval, kPollKey);
}

bool CUrlImageLayer::setImageUrl(std::string owner, std::string url) {
    if (owner.size() <= 2 && url.size() <= 2) {
        SetDefaultPicture();
        return false;
    }
    m_owner = owner;
    m_url = url;
    if (url.size() <= 2) {
        SetDefaultPicture();
        return false;
    }
    m_format = guessFormat(url);
    m_pollCount = 0;
    // Non-null also covers an entry that is still downloading, so the short interval does not
    // promise a finished picture. With it the 200 waiting polls last nominally 4 s (200 x 0.02).
    const bool known = CUrlImageCache::sharedManager()->GetUrlImageInfo(owner, url) != nullptr;
    schedulePolls(known ? kReadyInterval : kQueuedInterval);
    return true;
}

void CUrlImageLayer::showFailed() {
    removeChildByTag(kPictureTag);
    placePicture(this, spriteFromFile(kDefaultPicture), m_targetSize);
}

void CUrlImageLayer::updateFrame(float) {
    URL_IMAGE_INFO* entry = CUrlImageCache::sharedManager()->GetUrlImageInfo(m_owner, m_url);
    // Polls without an entry do not count towards kMaxPolls.
    if (!entry) return;
    if (!Finished(*entry)) {
        if (++m_pollCount > kMaxPolls) {  // give up waiting; the download stays the worker's
            unschedule(kPollKey);
            showFailed();
        }
        return;
    }
    if (entry->format != 0 && entry->format != m_format) m_format = entry->format;
    // Polling stops before decoding, so undecodable data is tried once and not on every tick.
    unschedule(kPollKey);
    if (!CreateUrlImage()) {
        showFailed();
        entry->state = 2;
        return;
    }
    // State 3 came from the store and is not written back. Storing follows a successful
    // CreateUrlImage, so only data that decoded is kept, with the format that call detected.
    if (entry->state == 2) {
        cUtil::myDb_UpdateDb_Excute(m_url.c_str(), entry->data.data(), entry->length, entry->format,
                                    static_cast<int>(gfx::Clock::wallSeconds()));
    }
}

// Every failure returns before placePicture, so the picture on show stays; callers that want the
// default instead must place it themselves, as updateFrame does through showFailed.
bool CUrlImageLayer::CreateUrlImage() {
    URL_IMAGE_INFO* entry = finishedEntry(m_url);
    if (!entry) return false;
    const int format = detectFormat(entry->data.data(), entry->length);
    entry->format = format;
    m_format = format;
    if (format == 0) return false;
    gfx::Sprite* sprite = spriteFromData(entry->data.data(), entry->length);
    if (!sprite) return false;
    placePicture(this, sprite, m_targetSize);
    return true;
}

// The cache still holds the encoded bytes, so the texture is decoded anew without another
// download. If the entry is not finished, nothing changes here and a running poll places the
// picture later.
void CUrlImageLayer::restoreContext(gfx::Ref*) { CreateUrlImage(); }
