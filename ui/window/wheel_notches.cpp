// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/wheel_notches.hpp"

namespace harnoly::ui {

void WheelNotches::turn(int delta, const std::function<void(int)>& step) {
    _rest += delta;
    while (_rest >= kNotch) {
        _rest -= kNotch;
        step(-1);
    }
    while (_rest <= -kNotch) {
        _rest += kNotch;
        step(1);
    }
}

}  // namespace harnoly::ui
