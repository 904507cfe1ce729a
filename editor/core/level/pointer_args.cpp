/*
 * Turns a command's named arguments into the pointer and wheel events the level views handle. The
 * phase must be one of six names, or a CommandError names the command. The other flags and the
 * button are optional and default to false or 0. Wheel deltas are scaled to pixels by deltaMode.
 */
#include "pointer_args.hpp"

#include <algorithm>
#include <utility>

namespace marzipod {

namespace {

PointerPhase phaseArg(const CommandArgs& args) {
    constexpr std::pair<std::string_view, PointerPhase> phases[] = {
        {"down", PointerPhase::Down},   {"move", PointerPhase::Move},   {"up", PointerPhase::Up},
        {"cancel", PointerPhase::Cancel}, {"leave", PointerPhase::Leave}, {"double", PointerPhase::DoubleClick},
    };
    const std::string phase = args.text("phase");
    for (const auto& [name, value] : phases)
        if (name == phase) return value;
    // Any other phase, or none, stops the command with this message.
    throw CommandError(std::string(args.command()) + " needs \"phase\" as down, move, up, cancel, leave or double.");
}

}  // namespace

PointerEvent pointerArg(const CommandArgs& args) {
    PointerEvent event;
    event.phase = phaseArg(args);
    event.x = args.number("x");
    event.y = args.number("y");
    event.button = static_cast<int>(args.optionalInteger("button").value_or(0));
    event.shift = args.optionalFlag("shift").value_or(false);
    event.alt = args.optionalFlag("alt").value_or(false);
    event.command = args.optionalFlag("command").value_or(false);
    return event;
}

WheelEvent wheelArg(const CommandArgs& args, double canvasHeight) {
    const std::int64_t mode = args.optionalInteger("deltaMode").value_or(0);
    // deltaMode 1 counts lines of 16 pixels, and 2 counts pages of the canvas's height, at least 1
    // pixel. Any other mode is taken as pixels: a dy of 3 lines becomes 48.
    const double unit = mode == 1 ? 16 : mode == 2 ? std::max(1.0, canvasHeight) : 1;
    return {args.number("x"), args.number("y"), args.number("dx") * unit, args.number("dy") * unit,
            args.optionalFlag("command").value_or(false)};
}

}  // namespace marzipod
