// @file An off-screen RGBA8888 drawing target with its own render queue and a sprite that shows it.
#include "host/engine/RenderTexture.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "host/engine/FileGate.h"

namespace gfx {

// Queues drawing into a private renderer and runs it at end, adding the results to running totals.
// A begin opens the queue and, with pictures on, gives it a fresh list to record into; nodes
// visited until end put their commands there. A clear replaces that list by one holding just the
// background. The child sprite queues its own quad in whatever renderer visits it. Saving does not
// read any of this: it writes a grey JPEG from the width and height alone.
void RenderTexture::Sprite::draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags) {
    queueQuadCommand(renderer, command_, this, getGlobalZOrder(), transform, flags, &blend_);
}

RenderTexture* RenderTexture::create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    // The size is set only if the node's own init succeeded; a failure of either releases the
    // object and yields null.
    return gfx::init_autorelease(new (std::nothrow) RenderTexture(), [&](RenderTexture* made) {
        return made->init() && made->initWithSize(width, height);
    });
}

bool RenderTexture::initWithSize(int width, int height) {
    Sprite* sprite = Sprite::create();
    if (sprite == nullptr) return false;
    width_ = width;
    height_ = height;
    const Size size(static_cast<float>(width), static_cast<float>(height));
    setContentSize(size);
    sprite->setContentSize(size);
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite->setPosition(0.0f, 0.0f);
    addChild(sprite);
    sprite_ = sprite;
    return true;
}

bool RenderTexture::beginWithClear(float r, float g, float b, float a) {
    return beginWithClear(r, g, b, a, 0.0f);
}

bool RenderTexture::beginWithClear(float r, float g, float b, float a, float depth) {
    // A refused begin returns before the stored colour and depth change, so the drawing already
    // under way keeps its own.
    if (!begin()) return false;
    clearColor_ = Color4F(r, g, b, a);
    clearDepth_ = depth;
    clearPicture();
    return true;
}

bool RenderTexture::begin() {
    if (begun_) return false;
    begun_ = true;
    renderer_.clear();
    if (PictureList::isEnabled()) {
        // Lists already shown by a picture stay as they were: the texture records into a copy.
        picture_ = picture_ ? std::make_shared<PictureList>(*picture_) : std::make_shared<PictureList>();
    }
    // Has to come after the change of lists above: the renderer holds a bare pointer, and the old
    // list may just have been freed.
    renderer_.setPictureList(picture_.get());
    return true;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    clearColor_ = Color4F(r, g, b, a);
    clearPicture();
}

void RenderTexture::clearPicture() {
    if (!picture_) return;
    // Clamps to 0..1, then rounds: 0.5 gives 127.5 + 0.5 = 128, and 1.7 gives 255.
    const auto byte = [](float v) { return static_cast<GLubyte>(std::max(0.0f, std::min(1.0f, v)) * 255.0f + 0.5f); };
    // A new list rather than an emptied one, so that a holder of getPictureContent keeps what it
    // was given.
    picture_ = std::make_shared<PictureList>();
    if (begun_) renderer_.setPictureList(picture_.get());
    picture_->setBackground(Color4B(byte(clearColor_.r), byte(clearColor_.g), byte(clearColor_.b), byte(clearColor_.a)));
}

void RenderTexture::end() {
    if (!begun_) return;
    renderer_.clearDrawStats();
    renderer_.render();
    drawnCommands_ += static_cast<unsigned int>(renderer_.getExecutedCommands().size());
    drawnBatches_ += renderer_.getDrawnBatches();
    drawnVertices_ += renderer_.getDrawnVertices();
    // Reset last: getRenderer still answers the queue while the commands run.
    begun_ = false;
}

bool RenderTexture::visitNode(Node* node) {
    if (!begun_ || node == nullptr) return false;
    node->visit(&renderer_, Mat4::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    return true;
}

void RenderTexture::setOpacity(GLubyte opacity) {
    Node::setOpacity(opacity);
    if (sprite_ != nullptr) sprite_->setOpacity(opacity);
}

namespace {

void putByte(std::string& out, unsigned value) { out.push_back(static_cast<char>(value & 0xFF)); }

void putWord(std::string& out, unsigned value) {
    putByte(out, value >> 8);
    putByte(out, value);
}

}  // namespace

std::string RenderTexture::encodeJpeg(int width, int height) {
    std::string out;
    // The frame header stores each side in 16 bits, hence the limit of 65535.
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return out;
    putWord(out, 0xFFD8);  // start of image
    // JFIF header: version 1.1, no density units, 1:1.
    putWord(out, 0xFFE0);
    putWord(out, 16);
    // Five bytes, as the identifier includes its closing zero.
    out.append("JFIF", 5);
    putWord(out, 0x0101);
    putByte(out, 0);
    putWord(out, 1);
    putWord(out, 1);
    putByte(out, 0);
    putByte(out, 0);
    // One quantisation table of ones.
    putWord(out, 0xFFDB);
    // Segment lengths count their own two bytes: 2 + 1 for the table id + 64 entries.
    putWord(out, 67);
    putByte(out, 0x00);
    for (int i = 0; i < 64; ++i) putByte(out, 1);
    // Baseline frame: 8-bit samples, one grey component, no subsampling.
    putWord(out, 0xFFC0);
    putWord(out, 11);
    putByte(out, 8);
    putWord(out, static_cast<unsigned>(height));
    putWord(out, static_cast<unsigned>(width));
    putByte(out, 1);
    putByte(out, 1);
    putByte(out, 0x11);
    putByte(out, 0);
    // Huffman tables with one code "0" each: DC category 0 and AC end-of-block.
    for (unsigned tableClass : {0x00u, 0x10u}) {
        putWord(out, 0xFFC4);
        putWord(out, 2 + 1 + 16 + 1);
        putByte(out, tableClass);
        putByte(out, 1);
        for (int i = 1; i < 16; ++i) putByte(out, 0);
        putByte(out, 0);
    }
    // Scan: every 8x8 block is a flat mid grey, coded as two zero bits.
    putWord(out, 0xFFDA);
    putWord(out, 8);
    putByte(out, 1);
    putByte(out, 1);
    putByte(out, 0x00);
    putByte(out, 0);
    putByte(out, 63);
    putByte(out, 0);
    // Sides round up to whole blocks: 20 x 10 pixels make 3 * 2 = 6 blocks, so 12 bits, one full
    // zero byte and 4 bits over.
    const unsigned long long blocks =
        static_cast<unsigned long long>((width + 7) / 8) * static_cast<unsigned long long>((height + 7) / 8);
    const unsigned long long bits = blocks * 2;
    const unsigned long long fullBytes = bits / 8;
    out.append(static_cast<std::size_t>(fullBytes), '\0');
    const unsigned rest = static_cast<unsigned>(bits % 8);
    // With 4 bits left over this is 0x0F: four zero bits of data, then four ones.
    if (rest != 0) putByte(out, 0xFFu >> rest);  // the remainder is padded with one bits
    putWord(out, 0xFFD9);  // end of image
    return out;
}

bool RenderTexture::saveToFile(const std::string& path) const {
    if (path.empty()) return false;
    const std::string bytes = encodeJpeg(width_, height_);
    if (bytes.empty()) return false;
    FILE* file = FileGate::FopenAbsolute(path, "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing flushes buffered bytes, so a full disk may show only here; both results count.
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

}  // namespace gfx
