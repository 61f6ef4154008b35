#pragma once

// The check's fixture: a state object whose reset the page names but the header lacks.
struct Thing {
    int number = 0;
};
