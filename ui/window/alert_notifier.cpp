// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The notifier's one out-of-line member, so that its meta-object and table
// of virtual functions have a home.
#include "ui/window/alert_notifier.hpp"

namespace harnoly::ui {

AlertNotifier::~AlertNotifier() = default;

}  // namespace harnoly::ui
