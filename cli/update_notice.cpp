// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "cli/update_notice.hpp"

#include <memory>
#include <string>

namespace harnoly::cli {

// Turns what opening the records file yields into lines on a caller's stream: a callback that
// speaks at most once while an upgrade runs, and a printer for the notice left afterwards.
database::ProgressReport progress_line(std::ostream& err, const std::filesystem::path& records,
                                       std::chrono::milliseconds after) {
    struct State {
        std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
        bool said = false;
    };
    // Held by pointer so that copies of the callback share one clock and one flag, and the line
    // still appears once.
    auto state = std::make_shared<State>();
    return [&err, records, after, state](const database::UpdateProgress& progress) {
        // Time counts from the progress_line call: with 500 ms, a report at 499 is dropped and one
        // at 500 writes.
        if (state->said || std::chrono::steady_clock::now() - state->start < after)
            return;
        state->said = true;
        err << "harnoly-cli: bringing the records file " << records.string() << " from layout version "
            << progress.from_version << " up to " << progress.to_version
            << "; a large file takes a while, please wait" << std::endl;
    };
}

void report_opened(std::ostream& err, const database::OpenResult& opened) {
    if (!opened.notice.empty())
        err << "harnoly-cli: " << opened.notice << '\n';
}

}  // namespace harnoly::cli
