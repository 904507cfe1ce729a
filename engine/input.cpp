/*
 * Compares this tick's input snapshot with the last one and gives headless play a snapshot from
 * fields set by its owner.
 */
#include "input.hpp"

#include <utility>

namespace marzipod {

bool InputView::anyKeyPressed() const {
    // True when any key is down now that was not down in the previous snapshot.
    for (const std::string& code : current.keys)
        if (!previous.keys.contains(code)) return true;
    return false;
}

InputView emptyInputView(double scrollX, double scrollY) {
    InputView view;
    view.scrollX = scrollX;
    view.scrollY = scrollY;
    return view;
}

std::string HeadlessInput::takeTyped() { return std::exchange(typed, std::string()); }

InputSnapshot HeadlessInput::snapshot() {
    InputSnapshot snap;
    snap.keys = keys;
    snap.mouseX = mouseX;
    snap.mouseY = mouseY;
    snap.mouseDown = mouseDown;
    snap.rightDown = rightDown;
    snap.doubleClicks = doubleClicks;
    // Taking the text empties it, so each typed character shows in one snapshot only.
    snap.typed = takeTyped();
    return snap;
}

}  // namespace marzipod
