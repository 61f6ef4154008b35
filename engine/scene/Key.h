#pragma once

namespace engine {

// The keys of a desktop keyboard that the game answers, beyond the back key.
enum class Key { Space, Enter, P, R, N, M, Left, Right, Up, Down, Delete, Z, Y };

struct KeyPress {
    Key key = Key::Space;
    bool shift = false;  // a Shift key was held
    bool ctrl = false;   // a Ctrl key (or a Mac's Command key) was held
};

}  // namespace engine
