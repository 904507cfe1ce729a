/*
 * Draws buttons, text boxes, quizzes and high-score tables onto a Canvas at each instance's
 * position, using the type's colours and sizes. Most state comes from the instance (value, text,
 * paused) and from the Scene (focus, tick count, bounds). Changes to alpha and clip are wrapped in
 * save/restore, so they do not leak into later objects. The other setters are left as they are,
 * and each function sets the font, fill, alignment and baseline it needs before drawing text.
 */
#include "draw_controls.hpp"

#include <algorithm>
#include <cmath>

#include "draw_text.hpp"
#include "model/js_number.hpp"
#include "utf16.hpp"

namespace marzipod {

namespace {

// A picture counts only when the store has it and it carries a bitmap.
bool hasBitmap(const ImageStore& store, const std::string& imageId) {
    const ImageInfo* info = store.image(imageId);
    return info && info->hasBitmap;
}

void drawCheckBox(Canvas& g, const RuntimeInstance& inst, const ButtonType& button) {
    // The box is square, at most 28 high, and centred vertically. For example, a height of 40
    // gives b=28 and top = y+6.
    const double b = std::min(button.height, 28.0);
    const double x = inst.x, top = inst.y + (button.height - b) / 2;
    g.setFill(std::string("#ffffff"));
    g.fillRect(x, top, b, b);
    g.setStroke(button.color);
    g.setLineWidth(3);
    // The inset of 1.5 keeps the whole 3-pixel line inside the white square.
    g.strokeRect(x + 1.5, top + 1.5, b - 3, b - 3);
    // Any non-zero value draws the tick.
    if (inst.value != 0) {
        g.beginPath();
        g.moveTo(x + 0.22 * b, top + 0.52 * b);
        g.lineTo(x + 0.42 * b, top + 0.72 * b);
        g.lineTo(x + 0.78 * b, top + 0.28 * b);
        g.stroke();
    }
    g.setFont(boldSansFont(roundHalfUp(b * 0.7)));
    g.setFill(button.textColor);
    g.setTextAlign(TextAlign::Left);
    g.setTextBaseline(TextBaseline::Middle);
    g.fillText(inst.text, x + b + 8, inst.y + button.height / 2);
}

void drawPushButton(Canvas& g, const RuntimeInstance& inst, const ButtonType& button) {
    const double x = inst.x, y = inst.y, w = button.width, h = button.height;
    // For example, h=30 gives a radius of 8 and a 15-pixel font.
    const double r = std::min(8.0, h / 3);
    g.setFill(button.color);
    g.beginPath();
    g.roundRect(x, y, w, h, r);
    g.fill();
    g.setFill(std::string("rgba(0,0,0,0.25)"));
    // A 3-pixel shadow strip along the bottom edge, stopping short of the rounded corners.
    g.fillRect(x + r, y + h - 3, w - 2 * r, 3);
    g.setFont(boldSansFont(roundHalfUp(std::min(h * 0.5, 24.0))));
    g.setFill(button.textColor);
    g.setTextAlign(TextAlign::Center);
    g.setTextBaseline(TextBaseline::Middle);
    g.fillText(inst.text, x + w / 2, y + h / 2);
}

}  // namespace

void drawButton(Canvas& g, const ImageStore& store, const RuntimeInstance& inst, const ButtonType& button) {
    // The save/restore pair undoes the paused alpha and the state set by the chosen style.
    g.save();
    if (inst.paused) g.setAlpha(g.alpha() * 0.4);  // greyed out
    // An image is used only when one is set and decoded with a bitmap. Otherwise the checkbox or
    // plain button is drawn.
    if (button.imageId && hasBitmap(store, *button.imageId))
        g.drawImageScaled(*button.imageId, inst.x, inst.y, button.width, button.height);
    else if (button.checkbox.value_or(false))
        drawCheckBox(g, inst, button);
    else
        drawPushButton(g, inst, button);
    g.restore();
}

void drawTextBox(Canvas& g, const RuntimeInstance& inst, const TextInputType& box, const Scene& scene,
                 bool editorPreview) {
    const DisplayStyle& display = box.display;
    const double x = inst.x, y = inst.y, w = box.width;
    // Box height follows the font. For example, size 20 gives 34.
    const double bh = roundHalfUp(display.size * 1.7);
    const bool focused = scene.focused == &inst;

    g.setFill(std::string("#ffffff"));
    g.fillRect(x, y, w, bh);
    g.setStroke(focused ? "#29adff" : "#5f574f");
    g.setLineWidth(2);
    g.strokeRect(x + 1, y + 1, w - 2, bh - 2);

    // Clipped just inside the 2-pixel border, so long text and the caret cannot paint over it. The
    // restore at the end removes the clip.
    g.save();
    g.beginPath();
    g.rect(x + 2, y + 2, w - 4, bh - 4);
    g.clip();
    g.setFont(fontOf(display));
    g.setTextAlign(TextAlign::Left);
    g.setTextBaseline(TextBaseline::Middle);
    if (inst.text.empty()) {
        // The placeholder is hidden only while the box is empty and focused in play. The editor
        // always shows it.
        if (editorPreview || !focused) {
            g.setFill(std::string("#9e9e9e"));
            g.fillText(box.placeholder, x + 8, y + bh / 2);
        }
    } else {
        g.setFill(display.color);
        g.fillText(inst.text, x + 8, y + bh / 2);
    }
    // The caret blinks 32 ticks on and 28 off, inside the box's clip.
    if (focused && scene.tickIndex % 60 < 32) {
        // Measured with the box's font, which is already set, so the caret lands right after the
        // last character.
        const double textWidth = inst.text.empty() ? 0 : g.measureText(inst.text);
        g.setFill(display.color);
        g.fillRect(roundHalfUp(x + 8 + textWidth + 1), y + 5, 2, bh - 10);
    }
    g.restore();
}

void drawQuiz(Canvas& g, const RuntimeInstance& inst, const QuizType& quiz) {
    const DisplayStyle& display = quiz.display;
    const double x = inst.x, y = inst.y;
    const double rh = roundHalfUp(display.size * 2);

    g.setFont(fontOf(display, true));
    g.setFill(display.color);
    g.setTextAlign(TextAlign::Left);
    g.setTextBaseline(TextBaseline::Middle);
    g.fillText(quiz.question, x, y + rh / 2);

    // `value` is the chosen answer counted from 1; 0 while none is chosen.
    const bool answered = inst.value != 0;
    // For example, a value of 2 selects index 1, answer B.
    const double chosen = inst.value - 1;
    g.setFont(fontOf(display));
    for (std::size_t i = 0; i < quiz.answers.size(); ++i) {
        const double row = y + rh * static_cast<double>(i + 1);
        std::string color = quiz.color;
        // The correct row is tested first, so a correct choice is shown green rather than red.
        if (answered && static_cast<std::int64_t>(i) == quiz.correct) color = "#00b543";
        else if (answered && static_cast<double>(i) == chosen) color = "#ff004d";
        g.setFill(color);
        g.beginPath();
        g.roundRect(x, row + 3, quiz.width, rh - 6, 6);
        g.fill();
        g.setFill(std::string("#ffffff"));
        // Answers are lettered A, B, C and so on by counting code points from 'A'.
        const std::string letter = codePointText(static_cast<char32_t>(U'A' + i));
        g.fillText(letter + ". " + quiz.answers[i], x + 10, row + rh / 2);
    }
}

void drawHiscores(Canvas& g, const RuntimeInstance& inst, const HiscoresType& table, const Scene& scene,
                  const Globals& globals, bool editorPreview) {
    static const std::vector<HiscoreEntry> sampleRows{{"FINN", 500}, {"ACE", 300}, {"PIP", 100}};
    const DisplayStyle& display = table.display;
    const double x = inst.x, y = inst.y;
    const double rh = roundHalfUp(display.size * 1.3);
    const double w = scene.bounds(inst).w;
    // The editor shows three made-up rows when there are no real scores yet. Play always shows the
    // real list, even when it is empty.
    const std::vector<HiscoreEntry>& rows =
        editorPreview && globals.hiscores.empty() ? sampleRows : globals.hiscores;

    g.setFill(display.color);
    g.setTextBaseline(TextBaseline::Top);
    g.setTextAlign(TextAlign::Left);
    g.setFont(fontOf(display, true));
    g.fillText("High scores", x, y);

    g.setFont(fontOf(display));
    // Row r sits r+1 row heights below the bold title. A count of 0 or less draws the title only.
    for (std::int64_t r = 0; r < table.count; ++r) {
        const double rowY = y + rh * static_cast<double>(r + 1);
        const auto index = static_cast<std::size_t>(r);
        const bool filled = index < rows.size();
        g.setTextAlign(TextAlign::Left);
        g.fillText(std::to_string(r + 1) + ". " + (filled ? rows[index].name : "---"), x, rowY);
        if (!filled) continue;  // an empty row has no score
        g.setTextAlign(TextAlign::Right);
        // Scores are right-aligned to the object's bounds width from the scene.
        g.fillText(jsNumber(rows[index].score), x + w, rowY);
    }
}

}  // namespace marzipod
