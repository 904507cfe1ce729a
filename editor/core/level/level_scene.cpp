#include "level_scene.hpp"

#include <algorithm>

#include "engine/picture.hpp"
#include "model/model_queries.hpp"

namespace marzipod {

namespace {

// How many pictures a sprite's stopped animation has for its direction.
std::int64_t stoppedPictures(const RuntimeInstance& inst) {
    auto sequence = pickSequence(*inst.type, "stopped");
    const auto* frames = sequence ? pickFrames(*sequence->second, inst.dir) : nullptr;
    return frames ? static_cast<std::int64_t>(frames->size()) : 0;
}

}  // namespace

bool LevelScene::locked(const RuntimeInstance& inst) const {
    return inst.layer < layers.size() && layers[inst.layer].locked;
}

LevelScene& levelScene(LevelSceneCache& cache, const DocumentStore& store, const ViewState& view) {
    const Project& project = store.project;
    const std::size_t index = currentFrameIndex(view, project);
    const Frame& frame = project.frames.at(index);
    LevelScene* level = cache.built.get();
    if (level && level->project == &project && level->changeCount == store.changeCount && level->frameId == frame.id)
        return *level;
    cache.images.update(project);
    auto fresh = std::make_unique<LevelScene>();
    fresh->project = &project;
    fresh->changeCount = store.changeCount;
    fresh->frameId = frame.id;
    fresh->scene = std::make_unique<Scene>(project, frame, index, cache.images, fresh->rng);
    fresh->images = &cache.images;
    fresh->globals = std::make_unique<Globals>(project);
    fresh->order = fresh->scene->drawOrder();
    fresh->layers = layersOf(frame);
    fresh->animated = std::any_of(fresh->order.begin(), fresh->order.end(), [](const RuntimeInstance* inst) {
        return inst->anim && stoppedPictures(*inst) >= 2;
    });
    cache.built = std::move(fresh);
    return *cache.built;
}

void followMoves(LevelSceneCache& cache, const DocumentStore& store, std::int64_t before) {
    LevelScene* level = cache.built.get();
    if (!level || level->project != &store.project || level->changeCount != before) return;
    // The scene made its objects in the level's order, leaving out some:
    // walking both lists together pairs each object with its placed instance.
    const std::vector<Instance>& placed = level->frame().instances;
    auto next = placed.begin();
    for (const auto& inst : level->scene->instances) {
        if (!inst->placedId) continue;
        while (next != placed.end() && next->id != *inst->placedId) ++next;
        if (next == placed.end()) return;  // not what the scene was made from: build it again
        inst->x = inst->prevX = next->x;
        inst->y = inst->prevY = next->y;
    }
    level->scene->updateScroll();
    level->changeCount = store.changeCount;
}

void showAnimationStep(LevelScene& level, std::int64_t step) {
    if (!level.animated) step = 0;
    if (step == level.shownStep) return;
    for (RuntimeInstance* inst : level.order) {
        if (!inst->anim) continue;
        // A single picture is no animation: it stays as it is.
        const std::int64_t pictures = step == 0 ? 0 : stoppedPictures(*inst);
        inst->anim->frame = pictures >= 2 ? step % pictures : 0;
    }
    level.shownStep = step;
}

}  // namespace marzipod
