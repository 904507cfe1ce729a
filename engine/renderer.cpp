#include "renderer.hpp"

#include <algorithm>
#include <cmath>

#include "draw_text.hpp"
#include "picture.hpp"

namespace marzipod {

namespace {

constexpr double titleFullTicks = 90, titleGoneTicks = 120;

void drawTitle(Canvas& g, const std::string& title, std::int64_t tickIndex, double w, double h) {
    g.save();
    g.setAlpha(titleOpacity(tickIndex));
    g.setFont(boldSansFont(titleFontSize(w)));
    g.setTextAlign(TextAlign::Center);
    g.setTextBaseline(TextBaseline::Middle);
    // The dark outline keeps the title readable on any level colour.
    g.setLineWidth(6);
    g.setStroke("rgba(0,0,0,0.75)");
    g.strokeText(title, w / 2, h / 2);
    g.setFill(std::string("#ffffff"));
    g.fillText(title, w / 2, h / 2);
    g.restore();
}

// Where the shake moves the objects in a tick (the colour and background stay).
std::pair<double, double> shakeOffset(const ScreenShake& shake) {
    const auto t = static_cast<double>(shake.ticks);
    const double a = shake.strength * t / (t + 6);
    return {roundHalfUp(std::sin(t * 2.1) * a), roundHalfUp(std::cos(t * 1.7) * a)};
}

}  // namespace

double titleOpacity(std::int64_t tickIndex) {
    const double left = titleGoneTicks - static_cast<double>(tickIndex);
    return std::max(0.0, std::min(1.0, left / (titleGoneTicks - titleFullTicks)));
}

double titleFontSize(double screenWidth) { return roundHalfUp(std::min(screenWidth / 12, 56.0)); }

// Counting down, the object is hidden for four ticks and shown for four.
bool blinkedOff(const RuntimeInstance& inst) { return inst.flashTicks > 0 && inst.flashTicks % 8 < 4; }

void Renderer::draw(Scene& scene, const Globals& globals, const Effects& effects) {
    drawScene(scene, globals);
    const auto w = static_cast<double>(scene.screen.width), h = static_cast<double>(scene.screen.height);
    if (effects.title) drawTitle(canvas, *effects.title, scene.tickIndex, w, h);
    if (effects.dark > 0) {
        canvas.save();
        canvas.setAlpha(std::min(1.0, effects.dark));
        canvas.setFill(std::string("#000"));
        canvas.fillRect(0, 0, w, h);
        canvas.restore();
    }
}

void Renderer::drawScene(Scene& scene, const Globals& globals) {
    Canvas& g = canvas;
    const Size screen = scene.screen;
    const Size now = g.size();
    if (now.width != screen.width || now.height != screen.height) g.resize(screenSurface, screen.width, screen.height);
    g.setCursor(scene.hidePointer ? Cursor::None : Cursor::Default);
    g.setSmoothing(false);

    if (scene.is3d()) {
        if (!raycaster) raycaster.emplace(Raycaster{assets});
        raycaster->draw(g, scene, globals);
        return;
    }

    g.setFill(scene.frame.backgroundColor);
    g.fillRect(0, 0, static_cast<double>(screen.width), static_cast<double>(screen.height));

    g.save();
    g.translate(-scene.scrollX, -scene.scrollY);
    drawBackground(g, scene.frame, assets);
    if (scene.shake.ticks > 0) {
        auto [dx, dy] = shakeOffset(scene.shake);
        g.translate(dx, dy);
    }
    const bool scrolling = scene.scrolls();
    // A sprite only draws its picture, so it needs no saved state of its own:
    // the opacity is set when it differs from the one in force. Every other
    // kind may change colours, fonts and lines, and keeps them to itself.
    double shownAlpha = g.alpha();
    // Crowds mostly show one picture many times: the store is asked once per run of it.
    const AnimationFrame* lastPicture = nullptr;
    bool lastDrawable = false;
    for (RuntimeInstance* inst : scene.drawOrder()) {
        if (!inst->visible || (blinkedOff(*inst) && !scene.frozen)) continue;
        if (inst->kind() == ObjectKind::Active && !(scrolling && scene.onScreen(*inst))) {
            if (inst->alpha != shownAlpha) {
                g.setAlpha(inst->alpha);
                shownAlpha = inst->alpha;
            }
            // As drawObject draws a sprite: its picture with the hot spot on its position.
            const AnimationFrame* picture = currentPicture(*inst);
            if (!picture) continue;
            if (picture != lastPicture) {
                const ImageInfo* info = assets.image(picture->imageId);
                lastPicture = picture;
                lastDrawable = info && info->hasBitmap;
            }
            if (lastDrawable)
                g.drawImage(picture->imageId, roundHalfUp(inst->x - picture->hotspot.x),
                            roundHalfUp(inst->y - picture->hotspot.y));
            continue;
        }
        g.save();
        g.setAlpha(inst->alpha);
        // On-screen objects stay put while the level scrolls under them (but they shake).
        if (scrolling && scene.onScreen(*inst)) g.translate(scene.scrollX, scene.scrollY);
        drawObject(g, assets, *inst, scene, globals);
        g.restore();
    }
    g.restore();
}

void drawBackground(Canvas& g, const Frame& frame, const ImageStore& store) {
    if (!frame.background) return;
    const std::string& imageId = frame.background->imageId;
    const ImageInfo* info = store.image(imageId);
    if (!info || !info->hasBitmap || info->width <= 0 || info->height <= 0) return;
    const auto levelW = static_cast<double>(frame.width), levelH = static_cast<double>(frame.height);
    const auto pictureW = static_cast<double>(info->width), pictureH = static_cast<double>(info->height);
    switch (frame.background->mode) {
        case BackgroundMode::Stretch: g.drawImageScaled(imageId, 0, 0, levelW, levelH); break;
        case BackgroundMode::Across: {
            const double tileW = std::max(1.0, roundHalfUp(pictureW * levelH / pictureH));
            for (double x = 0; x < levelW; x += tileW) g.drawImageScaled(imageId, x, 0, tileW, levelH);
            break;
        }
        case BackgroundMode::Tile:
            for (double y = 0; y < levelH; y += pictureH)
                for (double x = 0; x < levelW; x += pictureW) g.drawImage(imageId, x, y);
            break;
    }
}

}  // namespace marzipod
