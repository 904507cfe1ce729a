/*
 * Holds the CSS for the on-screen touch overlay: a full-size layer above the canvas, with a round
 * arrow pad at the bottom left and round buttons at the bottom right, both kept clear of the
 * device's safe-area insets.
 */
#include "touch_style.hpp"

namespace marzipod {

// Only the overlay's direct children take pointer input, and touch-action none keeps drags from
// scrolling or zooming. Arrows are 44px spans centred on the edges of the 170px pad: (170 - 44) /
// 2 = 63. Buttons flow row-reverse and wrap upward, so the first one sits at the bottom right.
// nth-child(1n) matches any element and only adds weight to the margin rule. The on class marks a
// pressed control.
const std::string_view touchStyleSheet = R"CSS(
.marzipod-touch { position: absolute; inset: 0; pointer-events: none; z-index: 10; font: 700 22px/1 -apple-system, BlinkMacSystemFont, 'Segoe UI', sans-serif; }
.marzipod-touch[hidden] { display: none; }
.marzipod-touch > * { pointer-events: auto; touch-action: none; user-select: none; -webkit-user-select: none; -webkit-touch-callout: none; }
.marzipod-pad { position: absolute; left: max(24px, env(safe-area-inset-left)); bottom: max(24px, env(safe-area-inset-bottom)); width: 170px; height: 170px; border-radius: 50%; background: rgb(255 255 255 / 0.18); box-shadow: inset 0 0 0 3px rgb(255 255 255 / 0.35); opacity: 0.6; }
.marzipod-pad span { position: absolute; width: 44px; height: 44px; display: grid; place-items: center; color: #fff; font-size: 26px; border-radius: 50%; }
.marzipod-pad .up { top: 6px; left: 63px; }
.marzipod-pad .down { bottom: 6px; left: 63px; }
.marzipod-pad .left { left: 6px; top: 63px; }
.marzipod-pad .right { right: 6px; top: 63px; }
.marzipod-pad span.on { background: rgb(255 255 255 / 0.55); color: #111; }
.marzipod-buttons { position: absolute; right: max(24px, env(safe-area-inset-right)); bottom: max(24px, env(safe-area-inset-bottom)); display: flex; flex-direction: row-reverse; flex-wrap: wrap-reverse; gap: 14px; width: 190px; justify-content: flex-start; }
.marzipod-btn { width: 84px; height: 84px; border-radius: 50%; border: 0; padding: 0; margin: 0; background: rgb(255 255 255 / 0.22); color: #fff; font: inherit; font-size: 18px; text-shadow: 0 1px 3px #000; box-shadow: inset 0 0 0 3px rgb(255 255 255 / 0.4); opacity: 0.7; display: grid; place-items: center; }
.marzipod-btn.on { background: rgb(255 255 255 / 0.6); color: #111; text-shadow: none; }
.marzipod-buttons:nth-child(1n) .marzipod-btn:nth-child(2) { margin-bottom: 50px; }
)CSS";

}  // namespace marzipod
