// drawObject: one switch over the kinds, each drawing at the object's own position.

#include <algorithm>
#include <cmath>

#include "draw_controls.hpp"
#include "draw_text.hpp"
#include "interactive_objects.hpp"
#include "model/js_number.hpp"
#include "picture.hpp"
#include "renderer.hpp"
#include "text_layout.hpp"

namespace marzipod {

namespace {

// Used for the full circle of the spawner mark.
constexpr double pi = 3.14159265358979323846;
// The most icons drawn for lives, after which a "+" follows.
constexpr int mostLivesIcons = 10;

// Gives the info only when it has a bitmap, so callers skip pictures that failed to decode.
const ImageInfo* drawable(const ImageStore& store, const std::string& imageId) {
    const ImageInfo* info = store.image(imageId);
    return info && info->hasBitmap ? info : nullptr;
}

// The frame is placed so that its hotspot lands on the instance position, then snapped to whole
// pixels.
void drawSprite(Canvas& g, const ImageStore& store, const RuntimeInstance& inst) {
    const AnimationFrame* picture = currentPicture(inst);
    if (!picture || !drawable(store, picture->imageId)) return;
    g.drawImage(picture->imageId, roundHalfUp(inst.x - picture->hotspot.x), roundHalfUp(inst.y - picture->hotspot.y));
}

void drawBlock(Canvas& g, const RuntimeInstance& inst, const QuickBackdropType& block) {
    const double x = inst.x, y = inst.y;
    if (const auto* solid = std::get_if<SolidFill>(&block.fill)) {
        g.setFill(solid->color);
    } else {
        const auto& gradient = std::get<GradientFill>(block.fill);
        // A vertical gradient runs top to bottom along the left edge, and a horizontal one runs
        // left to right along the top edge.
        const double x1 = gradient.vertical ? x : x + block.width;
        const double y1 = gradient.vertical ? y + block.height : y;
        g.setFill(LinearGradient{x, y, x1, y1, {{0, gradient.from}, {1, gradient.to}}});
    }
    g.fillRect(x, y, block.width, block.height);
}

// Without a drawable icon, lives are drawn as text: the label followed by the number.
void drawLives(Canvas& g, const ImageStore& store, const RuntimeInstance& inst, const Scene& scene,
               const LivesType& lives, double count) {
    const ImageInfo* icon = lives.iconImageId ? drawable(store, *lives.iconImageId) : nullptr;
    if (!icon) {
        drawStyledText(g, lives.display, lives.label + jsNumber(count), inst.x, inst.y, scene.bounds(inst).w);
        return;
    }
    // Counted as the page counts, so 2.5 lives show three icons.
    const double shown = std::min(std::max(0.0, count), static_cast<double>(mostLivesIcons));
    // Icons are spaced by their width plus a 4-pixel gap.
    const double step = static_cast<double>(icon->width) + 4;
    int i = 0;
    // Comparing an int with the fractional limit draws ceil(shown) icons: 2.5 draws at i = 0, 1
    // and 2.
    for (; i < shown; ++i)
        g.drawImage(*lives.iconImageId, roundHalfUp(inst.x + i * step), roundHalfUp(inst.y));
    // The "+" goes where the next icon would be. Width 0 puts the anchor at that x for every
    // alignment.
    if (count > mostLivesIcons) drawStyledText(g, lives.display, "+", inst.x + i * step, inst.y, 0);
}

// Minutes and seconds, with seconds padded to two digits. For example, 125 gives "2:05".
std::string clockText(const RuntimeInstance& inst) {
    const double n = clockSeconds(inst);
    const double minutes = std::floor(n / 60);
    const double seconds = std::fmod(n, 60);
    return jsNumber(minutes) + ":" + (seconds < 10 ? "0" : "") + jsNumber(seconds);
}

void drawBar(Canvas& g, const RuntimeInstance& inst, const BarType& bar) {
    const double x = inst.x, y = inst.y, w = bar.width, h = bar.height;
    // A positive value over a max of 0 gives infinity, which is clamped to a full bar.
    double f = inst.value / bar.max;
    if (std::isnan(f)) f = 0;  // 0 of 0: an empty bar
    f = std::clamp(f, 0.0, 1.0);
    g.setFill(bar.back);
    g.fillRect(x, y, w, h);
    g.setFill(bar.color);
    if (bar.vertical.value_or(false)) {
        // A vertical bar fills from the bottom. For example, h=50 and f=0.3 fill 15 pixels
        // starting at y+35.
        const double filled = roundHalfUp(h * f);
        g.fillRect(x, y + h - filled, w, filled);
    } else {
        g.fillRect(x, y, roundHalfUp(w * f), h);
    }
    g.setStroke("rgba(0,0,0,0.6)");
    g.setLineWidth(2);
    g.strokeRect(x + 1, y + 1, w - 2, h - 2);
}

// Marks a spawner in the editor: a dashed pink ring of radius 11 with a solid 12-pixel cross.
void drawSpawnerMark(Canvas& g, const RuntimeInstance& inst) {
    const double x = inst.x, y = inst.y;
    g.save();
    g.setStroke("#ff77a8");
    g.setLineWidth(2);
    g.setLineDash({4, 3});
    g.beginPath();
    g.arc(x, y, 11, 0, 2 * pi);
    g.stroke();
    // The dash is cleared so the cross is drawn solid. The restore then puts back the caller's
    // stroke and dash.
    g.setLineDash({});
    g.beginPath();
    g.moveTo(x - 6, y);
    g.lineTo(x + 6, y);
    g.moveTo(x, y - 6);
    g.lineTo(x, y + 6);
    g.stroke();
    g.restore();
}

}  // namespace

void drawObject(Canvas& g, const ImageStore& store, const RuntimeInstance& inst, const Scene& scene,
                const Globals& globals, bool editorPreview) {
    // Each case reads the type's own fields through fieldsOf for that kind, and draws at the
    // instance's own position.
    const ObjectType& type = *inst.type;
    switch (type.kind()) {
        case ObjectKind::Active: drawSprite(g, store, inst); break;
        case ObjectKind::Backdrop: {
            const auto& backdrop = *fieldsOf<BackdropType>(type);
            // Backdrops without a decoded bitmap are skipped rather than drawn.
            if (drawable(store, backdrop.imageId))
                g.drawImage(backdrop.imageId, roundHalfUp(inst.x), roundHalfUp(inst.y));
            break;
        }
        case ObjectKind::QuickBackdrop: drawBlock(g, inst, *fieldsOf<QuickBackdropType>(type)); break;
        case ObjectKind::Counter: {
            const auto& counter = *fieldsOf<CounterType>(type);
            drawStyledText(g, counter.display, counter.label + jsNumber(inst.value), inst.x, inst.y,
                           scene.bounds(inst).w);
            break;
        }
        case ObjectKind::Score: {
            const auto& score = *fieldsOf<ScoreType>(type);
            // The value comes from the globals of player one or two, not from the instance.
            const double value = score.playerTwo ? globals.score2 : globals.score;
            drawStyledText(g, score.display, score.label + jsNumber(value), inst.x, inst.y, scene.bounds(inst).w);
            break;
        }
        case ObjectKind::Lives: {
            const auto& lives = *fieldsOf<LivesType>(type);
            drawLives(g, store, inst, scene, lives, lives.playerTwo ? globals.lives2 : globals.lives);
            break;
        }
        case ObjectKind::String: {
            const auto& words = *fieldsOf<StringType>(type);
            // Long text reuses the instance's stored layout.
            drawLongText(g, words.display, inst.text, inst.x, inst.y, words.width, inst.textLayout);
            break;
        }
        case ObjectKind::TimerDisplay: {
            const auto& clock = *fieldsOf<TimerDisplayType>(type);
            drawStyledText(g, clock.display, clock.label + clockText(inst), inst.x, inst.y, scene.bounds(inst).w);
            break;
        }
        case ObjectKind::Bar: drawBar(g, inst, *fieldsOf<BarType>(type)); break;
        case ObjectKind::Button: drawButton(g, store, inst, *fieldsOf<ButtonType>(type)); break;
        case ObjectKind::TextInput:
            drawTextBox(g, inst, *fieldsOf<TextInputType>(type), scene, editorPreview);
            break;
        case ObjectKind::Quiz: drawQuiz(g, inst, *fieldsOf<QuizType>(type)); break;
        case ObjectKind::Hiscores:
            drawHiscores(g, inst, *fieldsOf<HiscoresType>(type), scene, globals, editorPreview);
            break;
        case ObjectKind::Spawner:
            // Spawners appear only in the editor preview, never in play.
            if (editorPreview) drawSpawnerMark(g, inst);
            break;
        // Walls and groups have nothing to draw.
        case ObjectKind::Wall:
        case ObjectKind::Group: break;
    }
}

}  // namespace marzipod
