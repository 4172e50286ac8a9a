// @file Benchmark of drawing a 1280 × 720 picture of a board-sized scene, and of the frame loop with pictures off.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "BenchFolder.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/LayerColor.h"
#include "host/engine/Picture.h"
#include "host/engine/PictureList.h"
#include "host/engine/Scene.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"

namespace {

/// A board's load: 40 blocks (block, structure, name label), 4 tokens, 4 player panels (panel,
/// avatar, 3 labels), a top bar with 6 quads and 2 labels, and a dim layer; files in a temporary
/// folder. Each benchmark builds its own in a fresh engine and ends both with it.
class BoardScene {
public:
    BoardScene() {
        m_root = benchsupport::HostFolder("picture");
        m_sprite = m_root + "/board.q7spr";
        std::ofstream(m_sprite) << R"({"sheets": [{"w": 96, "h": 64}, {"w": 48, "h": 48}, {"w": 40, "h": 60},
                                      {"w": 64, "h": 64}, {"w": 120, "h": 40}]})";
        m_font = m_root + "/font.ttf";
        std::ofstream(m_font) << "font";

        gfx::test::resetEngine();
        gfx::test::setFrameSize(1280, 720);
        gfx::test::setDisplayInputs(gfx::Size(1280, 720), 4, 2.0f);
        m_scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(m_scene);
        build();
        gfx::test::stepFrame(0.0f);
    }
    ~BoardScene() {
        gfx::test::resetEngine();
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }

    gfx::Scene* scene() const { return m_scene; }
    /// The scene's folder, removed with it.
    const std::string& root() const { return m_root; }

    /// Records one frame step of the scene into `list`.
    void record(gfx::PictureList& list) {
        gfx::Renderer* renderer = gfx::Director::getInstance()->getRenderer();
        gfx::PictureList::setEnabled(true);
        renderer->setPictureList(&list);
        gfx::test::stepFrame(0.0f);
        renderer->setPictureList(nullptr);
        gfx::PictureList::setEnabled(false);
    }

private:
    void sprite(int sheet, float x, float y, int z) {
        CCQ7Sprite* node = CCQ7Sprite::spriteSheetWithFile(m_sprite.c_str(), sheet);
        if (!node) return;
        node->setPosition(x, y);
        m_scene->addChild(node, z);
    }
    void label(const char* text, float x, float y, float size, int z) {
        CCQ7Font* node = CCQ7Font::fontWithFile(m_font.c_str(), size, 0);
        if (!node) return;
        node->setText(text);
        node->setTextColor(gfx::Color4B(250, 240, 200, 255));
        node->setPosition(x, y);
        m_scene->addChild(node, z);
    }
    void build() {
        m_scene->addChild(gfx::LayerColor::create(gfx::Color4B(30, 60, 40, 255)), -1);
        char text[32];
        for (int i = 0; i < 40; ++i) {
            // Around a 11 × 11 ring of blocks.
            const int side = i / 10, step = i % 10;
            float x = 0, y = 0;
            switch (side) {
                case 0: x = 160 + step * 96.0f; y = 80; break;
                case 1: x = 1120; y = 80 + step * 56.0f; break;
                case 2: x = 1120 - step * 96.0f; y = 640; break;
                default: x = 160; y = 640 - step * 56.0f; break;
            }
            sprite(0, x, y, 1);
            sprite(1, x, y + 14, 2);
            std::snprintf(text, sizeof text, "City %d", i + 1);
            label(text, x - 30, y - 20, 14, 3);
        }
        for (int t = 0; t < 4; ++t) sprite(2, 300 + t * 40.0f, 120, 4);
        for (int p = 0; p < 4; ++p) {
            const float x = 260 + (p % 2) * 520.0f, y = 250 + (p / 2) * 200.0f;
            gfx::LayerColor* panel = gfx::LayerColor::create(gfx::Color4B(0, 0, 0, 150), 260, 90);
            panel->setPosition(x - 130, y - 45);
            m_scene->addChild(panel, 5);
            sprite(3, x - 90, y, 6);
            std::snprintf(text, sizeof text, "Player %d", p + 1);
            label(text, x - 40, y + 20, 18, 6);
            label("1,250,000", x - 40, y - 4, 16, 6);
            label("Lv. 12", x - 40, y - 28, 14, 6);
        }
        for (int q = 0; q < 6; ++q) sprite(4, 100 + q * 130.0f, 700, 7);
        label("Round 3 / 30", 900, 690, 20, 7);
        label("Your turn", 600, 360, 32, 8);
        m_scene->addChild(gfx::LayerColor::create(gfx::Color4B(0, 0, 0, 40)), 9);
    }

    std::string m_root;
    std::string m_sprite;
    std::string m_font;
    gfx::Scene* m_scene = nullptr;
};

/// Visits and runs the scene into a queue of its own, records and rasterises: what a picture costs.
void BM_PictureOfBoard_VisitRecordDraw(benchmark::State& state) {
    BoardScene b;
    for (auto _ : state) {
        gfx::Picture picture = gfx::picture::drawNode(b.scene());
        benchmark::DoNotOptimize(picture.rgba.data());
    }
}
BENCHMARK(BM_PictureOfBoard_VisitRecordDraw)->Unit(benchmark::kMillisecond);

/// Rasterises a frame already recorded (what the screenshot of a run adds to its frame).
void BM_PictureOfBoard_DrawRecorded(benchmark::State& state) {
    BoardScene b;
    gfx::PictureList list(true);
    b.record(list);
    state.counters["items"] = static_cast<double>(list.items().size());
    for (auto _ : state) {
        gfx::Picture picture = gfx::picture::draw(list, 1280, 720);
        benchmark::DoNotOptimize(picture.rgba.data());
    }
}
BENCHMARK(BM_PictureOfBoard_DrawRecorded)->Unit(benchmark::kMillisecond);

/// Writing the picture as PNG (not part of drawing; for scale).
void BM_PictureOfBoard_WritePng(benchmark::State& state) {
    BoardScene b;
    const gfx::Picture picture = gfx::picture::drawNode(b.scene());
    const std::string path = b.root() + "/picture.png";
    for (auto _ : state) benchmark::DoNotOptimize(gfx::picture::writePng(picture, path));
}
BENCHMARK(BM_PictureOfBoard_WritePng)->Unit(benchmark::kMillisecond);

/// A recorded frame rasterised and written as PNG: what a screenshot of the run costs on top of its frame.
void BM_PictureOfBoard_DrawRecordedAndWritePng(benchmark::State& state) {
    BoardScene b;
    gfx::PictureList list(true);
    b.record(list);
    const std::string path = b.root() + "/frame.png";
    for (auto _ : state) {
        const gfx::Picture picture = gfx::picture::draw(list, 1280, 720);
        if (!gfx::picture::writePng(picture, path)) state.SkipWithError("PNG not written");
    }
    std::error_code error;
    state.counters["png_bytes"] = static_cast<double>(std::filesystem::file_size(path, error));
}
BENCHMARK(BM_PictureOfBoard_DrawRecordedAndWritePng)->Unit(benchmark::kMillisecond);

/// One frame step of the board with pictures off and on (recording only): the cost off is the loop's own.
void BM_FrameStep(benchmark::State& state) {
    BoardScene b;
    const bool on = state.range(0) != 0;
    gfx::PictureList list(true);
    gfx::PictureList::setEnabled(on);
    gfx::Director::getInstance()->getRenderer()->setPictureList(on ? &list : nullptr);
    for (auto _ : state) gfx::test::stepFrame(1.0f / 60.0f);
    gfx::Director::getInstance()->getRenderer()->setPictureList(nullptr);
    gfx::PictureList::setEnabled(false);
}
BENCHMARK(BM_FrameStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
