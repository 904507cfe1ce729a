/*
 * Each enumerator's value is its position, and canvasOpName reads the name table at that position,
 * so the two lists must stay in the same order; the static_assert below catches only a difference
 * in length, not a swap.
 */
#pragma once
// One code per canvas call, shared by the recording canvas and the command
// buffer, with the call's name for messages and test output.

#include <array>
#include <cstdint>
#include <string_view>

namespace marzipod {

// Stored as one byte; a new code goes in the same place here and in canvasOpNames.
enum class CanvasOp : std::uint8_t {
    Resize, Target, DrawSurface, SetCursor, SetSmoothing,
    Save, Restore, Translate, SetAlpha, SetFill, SetFillGradient, SetStroke, SetLineWidth, SetLineDash,
    SetFont, SetTextAlign, SetTextBaseline,
    FillRect, StrokeRect,
    BeginPath, MoveTo, LineTo, Rect, RoundRect, Arc, ClosePath, Fill, Stroke, Clip,
    FillText, StrokeText, MeasureText,
    DrawImage, DrawImageScaled, DrawImagePart,
};

inline constexpr std::array<std::string_view, 35> canvasOpNames{
    "resize", "target", "drawSurface", "setCursor", "setSmoothing",
    "save", "restore", "translate", "setAlpha", "setFill", "setFillGradient", "setStroke", "setLineWidth",
    "setLineDash", "setFont", "setTextAlign", "setTextBaseline",
    "fillRect", "strokeRect",
    "beginPath", "moveTo", "lineTo", "rect", "roundRect", "arc", "closePath", "fill", "stroke", "clip",
    "fillText", "strokeText", "measureText",
    "drawImage", "drawImageScaled", "drawImagePart",
};
static_assert(canvasOpNames.size() == static_cast<std::size_t>(CanvasOp::DrawImagePart) + 1);

// For example SetFill, value 9, gives "setFill".
inline std::string_view canvasOpName(CanvasOp op) { return canvasOpNames[static_cast<std::size_t>(op)]; }

}  // namespace marzipod
