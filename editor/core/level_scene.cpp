/*
 * Builds the runtime scene for the Level tab's current frame and keeps it, keyed by the project's
 * address, the store's change count and the frame id; the scene is built again when any of them
 * differs. followMoves lets position-only edits update the kept scene in place and mark it
 * current, without a rebuild. showAnimationStep sets each animated object's frame for an animation
 * step, remembering the step shown.
 */
#include "level_scene.hpp"

#include "engine/picture.hpp"
#include "model/model_queries.hpp"

namespace marzipod {

bool LevelScene::locked(const RuntimeInstance& inst) const {
    // A layer index past the frame's layers counts as unlocked.
    return inst.layer < layers.size() && layers[inst.layer].locked;
}

LevelScene& levelScene(LevelSceneCache& cache, const DocumentStore& store, const ViewState& view) {
    const Project& project = store.project;
    const std::size_t index = currentFrameIndex(view, project);
    const Frame& frame = project.frames.at(index);
    LevelScene* level = cache.built.get();
    // All three keys must match for the kept scene to be reused.
    if (level && level->project == &project && level->changeCount == store.changeCount && level->frameId == frame.id)
        return *level;
    // The images are updated before the Scene is made from them.
    cache.images.update(project);
    auto fresh = std::make_unique<LevelScene>();
    fresh->project = &project;
    fresh->changeCount = store.changeCount;
    fresh->frameId = frame.id;
    fresh->scene = std::make_unique<Scene>(project, frame, index, cache.images, fresh->rng);
    fresh->globals = std::make_unique<Globals>(project);
    fresh->order = fresh->scene->drawOrder();
    fresh->layers = layersOf(frame);
    cache.built = std::move(fresh);
    return *cache.built;
}

void followMoves(LevelSceneCache& cache, const DocumentStore& store, std::int64_t before) {
    LevelScene* level = cache.built.get();
    // Only a scene current at change count `before` is updated; otherwise it is left stale and the
    // next levelScene builds it again.
    if (!level || level->project != &store.project || level->changeCount != before) return;
    // The scene made its objects in the level's order, leaving out some:
    // walking both lists together pairs each object with its placed instance.
    const std::vector<Instance>& placed = level->frame().instances;
    auto next = placed.begin();
    for (const auto& inst : level->scene->instances) {
        // Objects the scene made without a placed id have no instance to follow.
        if (!inst->placedId) continue;
        while (next != placed.end() && next->id != *inst->placedId) ++next;
        if (next == placed.end()) return;  // not what the scene was made from: build it again
        // Setting the previous position too leaves no trace of the old place.
        inst->x = inst->prevX = next->x;
        inst->y = inst->prevY = next->y;
    }
    level->scene->updateScroll();
    // Marking it current lets the next levelScene reuse it.
    level->changeCount = store.changeCount;
}

void showAnimationStep(LevelScene& level, std::int64_t step) {
    if (step == level.shownStep) return;
    for (RuntimeInstance* inst : level.order) {
        if (!inst->anim) continue;
        std::int64_t frame = 0;
        // Step 0 puts every object on its first frame; otherwise, with three frames, step 7 shows
        // frame 7 % 3 = 1.
        if (step != 0) {
            auto sequence = pickSequence(*inst->type, "stopped");
            const auto* frames = sequence ? pickFrames(*sequence->second, inst->dir) : nullptr;
            // A single picture is no animation: it stays as it is.
            if (frames && frames->size() >= 2) frame = step % static_cast<std::int64_t>(frames->size());
        }
        inst->anim->frame = frame;
    }
    level.shownStep = step;
}

}  // namespace marzipod
