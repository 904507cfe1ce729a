#pragma once
// Input: the snapshot taken once a tick, the view that movements, conditions
// and on-screen objects read, and the input sources that give snapshots.

#include <cstdint>
#include <set>
#include <string>

namespace marzipod {

// What the input source holds at one moment. The empty snapshot has no keys,
// the pointer at (0, 0), no button down, no double click and no text.
struct InputSnapshot {
    std::set<std::string> keys;  // key codes down ("ArrowUp", "KeyA", "Space" ...)
    double mouseX = 0, mouseY = 0;  // screen pixels
    bool mouseDown = false;
    bool rightDown = false;
    std::int64_t doubleClicks = 0;  // double clicks so far
    std::string typed;              // typed since the previous snapshot (U+0008 backspace, U+000A Enter)
};

// One tick's input: the current snapshot against the previous one, with the
// pointer also given in world coordinates.
struct InputView {
    InputSnapshot previous;
    InputSnapshot current;
    double scrollX = 0, scrollY = 0;

    bool down(const std::string& code) const { return current.keys.contains(code); }
    bool pressed(const std::string& code) const {
        return current.keys.contains(code) && !previous.keys.contains(code);
    }
    double mouseX() const { return current.mouseX + scrollX; }  // world
    double mouseY() const { return current.mouseY + scrollY; }
    double screenMouseX() const { return current.mouseX; }
    double screenMouseY() const { return current.mouseY; }
    bool mouseDown() const { return current.mouseDown; }
    bool mousePressed() const { return current.mouseDown && !previous.mouseDown; }
    bool rightPressed() const { return current.rightDown && !previous.rightDown; }
    bool doubleClicked() const { return current.doubleClicks != previous.doubleClicks; }
    bool anyKeyPressed() const;
    const std::string& typed() const { return current.typed; }
};

// A view with no input at all: two empty snapshots, the pointer at the
// screen's top-left corner (world position (scrollX, scrollY)).
InputView emptyInputView(double scrollX = 0, double scrollY = 0);

// Where snapshots come from (the page's keyboard and pointer in a browser).
struct InputSource {
    virtual ~InputSource() = default;
    virtual InputSnapshot snapshot() = 0;  // called once a tick
};

// The device-free source: its owner sets the fields directly.
struct HeadlessInput : InputSource {
    std::set<std::string> keys;
    double mouseX = 0, mouseY = 0;
    bool mouseDown = false;
    bool rightDown = false;
    std::int64_t doubleClicks = 0;
    std::string typed;

    void press(const std::string& code) { keys.insert(code); }
    void release(const std::string& code) { keys.erase(code); }
    void releaseAll() { keys.clear(); }
    std::string takeTyped();  // gives the typed text and empties it

    InputSnapshot snapshot() override;
};

}  // namespace marzipod
