// Draws the same crowd of moving, turning sprites three ways, taking turns frame by frame so that a busy machine
// slows all three alike. Each way draws the same picture of the same size, filtered and blended alike, over the same
// frames, and the single draw runs the very program that the engine picks for the crowd, so that a ratio tells only
// what each way costs on its road to that picture.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <memory>
#include <random>
#include <stdexcept>

#include "Benchmark.h"
#include "render/GlPrograms.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "support/OffscreenSurface.h"

namespace qan::bench {
namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 640;
constexpr int kSprites = 5000;
constexpr int kSide = 32;
constexpr int kWarmUpFrames = 10;
constexpr int kFrames = 300;
constexpr float kFrameSeconds = 1.0f / 60;
constexpr Color kPaint{250, 180, 60};

/// A disc with a soft edge.
Image makePicture() {
    constexpr float kRadius = kSide / 2.0f;
    Image picture(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float depth = kRadius - Vec2{x + 0.5f - kRadius, y + 0.5f - kRadius}.length();
            picture.setPixel(x, y, kPaint.withAlpha(toChannel(depth * 64)));
        }
    }
    return picture;
}

/// Where one sprite is. It wraps round inside a margin, so that none of the three ways has anything to cull.
struct Mover {
    Vec2 position;
    Vec2 velocity;
    float degrees;

    void advance() {
        const auto wrap = [](float at, float length) {
            const float room = length - 2 * kSide;
            return at < kSide ? at + room : at > length - kSide ? at - room : at;
        };
        position += velocity * kFrameSeconds;
        position = {wrap(position.x, kWidth), wrap(position.y, kHeight)};
        degrees += velocity.x * kFrameSeconds;
    }
};

std::vector<Mover> makeMovers() {
    std::mt19937 generator(1);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(generator); };
    std::vector<Mover> movers(kSprites);
    for (Mover& mover : movers) {
        mover = {{between(kSide, kWidth - kSide), between(kSide, kHeight - kSide)},
                 {between(-100, 100), between(-100, 100)},
                 between(0, 360)};
    }
    return movers;
}

/// The engine's whole frame: moving the nodes, stepping, recording and submitting.
class SceneGraphWay {
public:
    SceneGraphWay() {
        Viewport::sharedInstance().setSurfaceSize({kWidth, kHeight});
        Viewport::sharedInstance().setDesignSize({kWidth, kHeight}, ScalePolicy::ShowAll);
        auto* scene = create<Scene>();
        auto* frame = create<SpriteFrame>(create<Texture>(makePicture()));
        for (int index = 0; index < kSprites; ++index) m_sprites.push_back(scene->addChild(create<Sprite>(frame)));
        m_director.pushScene(scene);
    }

    void activate() { m_surface.makeCurrent(); }

    void record() {
        for (int index = 0; index < kSprites; ++index) {
            m_movers[index].advance();
            m_sprites[index]->setPosition(m_movers[index].position);
            m_sprites[index]->setRotation(m_movers[index].degrees);
        }
        m_director.step(kFrameSeconds);
        m_director.recordFrame();
    }

    void submit() {
        m_director.submitFrame();
        glFinish();
    }

    /// The vertices of the frame that was last recorded.
    std::vector<Vertex> vertices() const {
        Renderer recorder;
        recorder.begin({windowSize()});
        m_director.record(recorder);
        const std::unique_ptr<DrawList> recording = recorder.takeRecording();
        const DrawList::Batch& batch = recording->batches().front();
        if (batch.tinted) throw std::runtime_error("The engine tints the crowd, which the single draw does not");
        return {batch.vertices.begin(), batch.vertices.end()};
    }

private:
    test::OffscreenSurface m_surface{kWidth, kHeight};
    Director& m_director = Director::sharedInstance();
    std::vector<Mover> m_movers = makeMovers();
    std::vector<Sprite*> m_sprites;
};

/// SDL's own renderer, batching, on the same GL.
class SdlRendererWay {
public:
    SdlRendererWay() {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        m_window.reset(SDL_CreateWindow("Qan", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL));
        m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_ACCELERATED));
        m_texture = SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
        if (!m_texture) throw std::runtime_error(SDL_GetError());
        SDL_UpdateTexture(m_texture, nullptr, makePicture().bytes().data(), kSide * Image::kBytesPerPixel);
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
    }

    /// SDL makes its context current only when it has something to draw.
    void activate() {
        SDL_RenderDrawPoint(m_renderer.get(), 0, 0);
        SDL_RenderFlush(m_renderer.get());
        glFinish();
    }

    void drawFrame() {
        SDL_RenderClear(m_renderer.get());
        for (Mover& mover : m_movers) {
            mover.advance();
            const SDL_FRect place{mover.position.x - kSide / 2, kHeight - mover.position.y - kSide / 2, kSide, kSide};
            SDL_RenderCopyExF(m_renderer.get(), m_texture, nullptr, &place, mover.degrees, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(m_renderer.get());
        glFinish();
    }

private:
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> m_window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> m_renderer{nullptr, SDL_DestroyRenderer};
    SDL_Texture* m_texture = nullptr;  // the renderer's
    std::vector<Mover> m_movers = makeMovers();
};

/// The least that GL can be asked for: a clear, and one call over vertices that it already holds. The sprites are
/// untinted, so the engine's program for them reads the texture alone; a tinting one here would slow this side.
class SingleDrawWay {
public:
    SingleDrawWay() {
        Image picture = makePicture();
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const uint8_t alpha = picture.pixel(x, y).a;
                picture.setPixel(x, y, kPaint * Color{alpha, alpha, alpha, alpha});
            }
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        m_programs.use(nullptr, {2.0f / kWidth, 2.0f / kHeight, -1, -1}, 1, GlPrograms::Tint::None);

        std::vector<GLushort> indices;
        for (int quad = 0; quad < kSprites; ++quad) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
        bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
        bindNewBuffer(GL_ARRAY_BUFFER);
        describe(GlPrograms::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
        describe(GlPrograms::kTexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
        describe(GlPrograms::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    }

    void activate(std::span<const Vertex> vertices) {
        m_surface.makeCurrent();
        glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STATIC_DRAW);
        glFinish();
    }

    void drawFrame() {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, kSprites * 6, GL_UNSIGNED_SHORT, nullptr);
        glFinish();
    }

private:
    static void bindNewBuffer(GLenum target) {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(target, buffer);
    }

    static void describe(GLuint attribute, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const GLvoid*>(offset));
    }

    test::OffscreenSurface m_surface{kWidth, kHeight};
    GlPrograms m_programs;
};

/// A ratio means nothing unless both sides drew the same thing, so this compares what the current context holds.
void requireSamePicture(const Image& expected) {
    constexpr double kMostMeanDifference = 2;
    const Image drawn = Renderer::readPixels({0, 0, kWidth, kHeight});
    double difference = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) difference += std::abs(drawn.pixel(x, y).r - expected.pixel(x, y).r);
    }
    if (difference / (kWidth * kHeight) > kMostMeanDifference) throw std::runtime_error("The pictures differ");
}

void run(Report& report) {
    SceneGraphWay ours;
    SingleDrawWay single;
    SdlRendererWay sdl;

    std::vector<double> recordMs, oursMs, sdlMs, singleMs, overSdl, overSingle;
    for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
        const bool checking = frame == -1;
        ours.activate();
        const double record = millisecondsOf([&] { ours.record(); });
        const double whole = record + millisecondsOf([&] { ours.submit(); });
        const Image expected = checking ? Renderer::readPixels({0, 0, kWidth, kHeight}) : Image();

        sdl.activate();
        const double bySdl = millisecondsOf([&] { sdl.drawFrame(); });
        if (checking) requireSamePicture(expected);

        single.activate(ours.vertices());
        const double bySingle = millisecondsOf([&] { single.drawFrame(); });
        if (checking) requireSamePicture(expected);

        if (frame < 0) continue;
        recordMs.push_back(record);
        oursMs.push_back(whole);
        sdlMs.push_back(bySdl);
        singleMs.push_back(bySingle);
        overSdl.push_back(whole / bySdl);
        overSingle.push_back(whole / bySingle);
    }

    report.add("frame_ms", median(oursMs));
    report.add("game_ms", median(recordMs));
    report.add("draw_calls", Director::sharedInstance().renderer().statistics().drawCalls);
    report.add("sdl_renderer_ms", median(sdlMs));
    report.add("single_draw_ms", median(singleMs));
    report.addAtMost("vs_sdl_renderer", median(overSdl), 0.9);
    report.addAtMost("vs_single_draw", median(overSingle), 1.05);
}

const Benchmark kBenchmark("sprites", run);

}  // namespace
}  // namespace qan::bench
