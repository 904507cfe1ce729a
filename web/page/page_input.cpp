/*
 * Collects browser keyboard and pointer events into plain state, which snapshot() copies out once
 * per tick. Held keys, the pointer position and the buttons carry over between snapshots, while
 * each snapshot takes the typed text and empties it. Touch controls keep a key set per pointer in
 * VirtualKeys, merged into the snapshot's keys so that a key held by either source counts as down.
 */
#include "page_input.hpp"

namespace marzipod {

void VirtualKeys::hold(int pointerId, std::set<std::string> codes) {
    // An empty set releases that pointer instead of storing an entry that holds nothing.
    if (codes.empty()) held.erase(pointerId);
    else held[pointerId] = std::move(codes);
}

void VirtualKeys::release(int pointerId) { held.erase(pointerId); }

std::set<std::string> VirtualKeys::codes() const {
    std::set<std::string> all;
    // A key held by several touches appears once, since the result is a set.
    for (const auto& [id, codes] : held) all.insert(codes.begin(), codes.end());
    return all;
}

namespace {

// One character, counted in UTF-8 sequences rather than bytes.
bool isSingleCharacter(const std::string& key) {
    if (key.empty()) return false;
    const auto lead = static_cast<unsigned char>(key[0]);
    // The sequence length comes from the lead byte: below 0x80 one byte, from 0xF0 four, from 0xE0
    // three, else two; so "é" (two bytes) counts as one character while "Enter" does not.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    return key.size() == length;
}

bool scrollsPage(const std::string& code) {
    return code == "ArrowUp" || code == "ArrowDown" || code == "ArrowLeft" || code == "ArrowRight" ||
           code == "Space";
}

}  // namespace

bool PageInput::keyDown(const std::string& code, const std::string& key, bool meta) {
    // Command shortcuts belong to the browser and the system, never to the game.
    if (meta) return false;
    keys.insert(code);
    // Named keys other than Backspace and Enter add nothing to the typed text.
    if (isSingleCharacter(key)) typed += key;
    else if (key == "Backspace") typed += '\b';
    else if (key == "Enter") typed += '\n';
    // Arrows and Space are reported so that the page can stop them scrolling it.
    return scrollsPage(code);
}

void PageInput::keyUp(const std::string& code) { keys.erase(code); }

void PageInput::blur() {
    keys.clear();
    virtualKeys.clear();
}

void PageInput::pointerAt(double clientX, double clientY, double left, double top, double width, double height,
                          double canvasWidth, double canvasHeight) {
    // A canvas box with no size leaves the position as it was instead of dividing by zero.
    if (width <= 0 || height <= 0) return;
    // Client coordinates scale to canvas pixels: clientX 150 over a box at left 100 that is 200
    // wide, on a 400-pixel canvas, gives (150 − 100) / 200 × 400 = 100.
    mouseX = (clientX - left) / width * canvasWidth;
    mouseY = (clientY - top) / height * canvasHeight;
}

void PageInput::pointerPress(int button) {
    // Button 2 is the right button; every other button counts as the left one.
    if (button == 2) rightDown = true;
    else mouseDown = true;
}

void PageInput::pointerRelease(int button) {
    if (button == 2) rightDown = false;
    else mouseDown = false;
}

InputSnapshot PageInput::snapshot() {
    InputSnapshot snap;
    snap.keys = keys;
    for (const std::string& code : virtualKeys.codes()) snap.keys.insert(code);
    snap.mouseX = mouseX;
    snap.mouseY = mouseY;
    snap.mouseDown = mouseDown;
    snap.rightDown = rightDown;
    snap.doubleClicks = doubleClicks;
    // The typed text goes to this snapshot only, so each character reaches the game once.
    snap.typed = std::move(typed);
    // The clear makes sure the moved-from string is empty.
    typed.clear();
    return snap;
}

}  // namespace marzipod
