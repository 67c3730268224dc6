// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A mouse wheel turned into whole notches for the month grid and the week
// view. Fine wheels and touchpads send parts of a notch: what does not make
// a whole one yet is kept for the next turn.
#pragma once

#include <functional>

namespace harnoly::ui {

class WheelNotches {
public:
    // Adds `delta` (eighths of a degree, positive away from the user) and
    // calls `step` once for each whole notch it completes: with -1 for a
    // notch away from the user (back in time, like scrolling up a page),
    // with 1 for one towards.
    void turn(int delta, const std::function<void(int)>& step);

private:
    static constexpr int kNotch = 120;  // one notch of a common wheel
    int _rest = 0;
};

}  // namespace harnoly::ui
