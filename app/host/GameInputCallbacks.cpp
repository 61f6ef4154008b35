/*
 * Builds the table that passes touches, the back key and key presses straight to the game's entry
 * functions; the lambdas capture nothing, so the table depends on no host object.
 */
#include "app/host/GameInputCallbacks.h"

#include "app/Entry.h"

engine::SdlEventCallbacks GameInputCallbacks() {
    engine::SdlEventCallbacks callbacks;
    callbacks.touchBegan = [](float x, float y) { Entry_TouchBegin(x, y); };
    callbacks.touchMoved = [](float x, float y) { Entry_TouchMove(x, y); };
    callbacks.touchEnded = [](float x, float y) { Entry_TouchEnd(x, y); };
    callbacks.backKey = [] { Entry_BackKey(); };
    callbacks.keyPressed = [](const engine::KeyPress& press) { Entry_KeyPressed(press); };
    return callbacks;
}
