#pragma once
// Drawing of the objects the player clicks and types into, and of the
// high-score table: the larger pictures of the renderer's per-kind table.

#include "canvas.hpp"
#include "globals.hpp"
#include "image_store.hpp"
#include "scene.hpp"

namespace marzipod {

void drawButton(Canvas& g, const ImageStore& store, const RuntimeInstance& inst, const ButtonType& button);
void drawTextBox(Canvas& g, const RuntimeInstance& inst, const TextInputType& box, const Scene& scene,
                 bool editorPreview);
void drawQuiz(Canvas& g, const RuntimeInstance& inst, const QuizType& quiz);
void drawHiscores(Canvas& g, const RuntimeInstance& inst, const HiscoresType& table, const Scene& scene,
                  const Globals& globals, bool editorPreview);

}  // namespace marzipod
