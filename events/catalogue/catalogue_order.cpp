// The catalogue order: the order of the registry, which menus and pickers
// follow. Families interleave here, so each family's table keeps its own
// order and the assembly sorts the rows by these lists.

#include "events/catalogue/catalogue.hpp"

namespace marzipod {

// Condition ids in the order the menus list them, written out by hand rather than read from the
// registry. Families interleave here: active rows appear both before and after the counter and
// gravity rows, and the player2 rows close the list.
const std::vector<std::string_view>& conditionOrder() {
    // Function-local static: built on the first call and returned by reference afterwards, so a
    // caller may keep the reference for as long as the program runs.
    static const std::vector<std::string_view> order = {
        "system.always", "system.startOfFrame", "system.randomChance", "system.groupIsActive", "timer.every",
        "timer.equals", "timer.compare", "keyboard.uponPressing", "keyboard.whilePressed", "mouse.clicked",
        "mouse.buttonDown", "mouse.clickOnObject", "player.compareScore", "player.compareLives",
        "player.pressedFire1", "player.pressedFire2", "active.collidesWith", "active.overlapsObject",
        "active.collidesWithBackdrop", "active.overlapsBackdrop", "active.leavesPlayArea",
        "active.isOutsidePlayArea", "active.isInsidePlayArea", "active.compareX", "active.compareY",
        "active.compareSpeed", "active.isStopped", "active.isMoving", "active.directionIs",
        "active.animationFinished", "active.isPlayingAnimation", "active.compareAltValue", "active.flagIsOn",
        "active.flagIsOff", "active.isVisible", "active.countIs", "counter.compare", "gravity.compareStrength",
        "gravity.directionIs", "active.landed", "active.startedFalling", "active.hitCeiling", "active.isFalling",
        "active.isOnGround", "button.isTicked", "timerDisplay.reachedZero", "timerDisplay.compare", "bar.compare",
        "bar.isEmpty", "button.clicked", "active.isNear", "active.isAbove", "active.isBelow", "view3d.canSee",
        "view3d.isFacing", "view3d.doorOpened", "sound.musicPlaying", "system.isPaused", "system.onlyOnce",
        "system.onceWhileTrue", "system.notMoreThan", "system.repeat", "system.compareValues", "global.compare",
        "active.pickRandom", "active.noneLeft", "keyboard.anyKey", "mouse.overObject", "mouse.clickedWith",
        "save.exists", "quiz.right", "quiz.wrong", "textInput.entered", "string.onLastLine", "hiscores.isHigh",
        "player2.compareScore", "player2.compareLives", "player2.pressedFire1", "player2.pressedFire2",
    };
    // The same vector on every call.
    return order;
}

// Action ids in menu order. Storyboard navigation comes first, then system, sound and player rows,
// while the player2 rows and the later sprite actions such as animation speed and opacity close
// the list.
const std::vector<std::string_view>& actionOrder() {
    // A row's place in menus is its index in this list; an id missing from it has no place here.
    static const std::vector<std::string_view> order = {
        "storyboard.nextFrame", "storyboard.previousFrame", "storyboard.restartFrame", "storyboard.jumpToFrame",
        "storyboard.restartGame", "system.endApplication", "system.activateGroup", "system.deactivateGroup",
        "sound.play", "sound.stopAll", "player.setScore", "player.addScore", "player.subScore", "player.setLives",
        "player.addLives", "player.subLives", "create.object", "active.destroy", "active.setPosition",
        "active.setX", "active.setY", "active.setDirection", "active.setDirectionTo", "active.setSpeed",
        "active.stop", "active.start", "active.bounce", "active.changeAnimation", "active.restoreAnimation",
        "active.show", "active.hide", "active.setAltValue", "active.addAltValue", "active.subAltValue",
        "active.spreadValue", "active.setFlagOn", "active.setFlagOff", "active.toggleFlag", "active.shoot",
        "active.shootAt", "counter.set", "counter.add", "counter.sub", "string.setText", "gravity.setStrength",
        "gravity.setDirection", "gravity.flip", "active.jump", "active.setFallSpeed", "active.gravityOn",
        "active.gravityOff", "button.tick", "button.untick", "button.disable", "button.enable", "timerDisplay.set",
        "timerDisplay.add", "timerDisplay.pause", "timerDisplay.resume", "bar.set", "bar.add", "bar.sub",
        "spawner.start", "spawner.stop", "spawner.spawnNow", "spawner.setInterval", "active.wrapAround",
        "active.flash", "active.fadeOut", "active.moveToward", "system.shakeScreen", "view3d.openDoor",
        "view3d.turnToFace", "view3d.setCamera", "storyboard.scrollFollow", "storyboard.scrollStop",
        "storyboard.scrollTo", "sound.playMusic", "sound.stopMusic", "sound.stopEffects", "sound.setVolume",
        "system.pause", "system.unpause", "system.togglePause", "player.controlsOff", "player.controlsOn",
        "global.set", "global.add", "global.sub", "mouse.hidePointer", "mouse.showPointer", "save.save",
        "save.load", "save.forget", "quiz.again", "textInput.focus", "textInput.clear", "string.nextLine",
        "string.previousLine", "string.showLine", "hiscores.add", "hiscores.clear", "player2.setScore",
        "player2.addScore", "player2.subScore", "player2.setLives", "player2.addLives", "player2.subLives",
        "active.stopAnimation", "active.startAnimation", "active.setAnimationSpeed", "active.bringToFront",
        "active.sendToBack", "active.setOpacity", "active.stickToBackground",
    };
    // The same vector on every call.
    return order;
}

}  // namespace marzipod
