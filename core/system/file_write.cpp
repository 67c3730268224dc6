// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/system/file_write.hpp"

#include "core/system/output_file.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include <unistd.h>

namespace harnoly::file_write {

// Both writers fill a PendingFile's temporary and end with commit(), which renames it over the
// target; an exception before that lets the destructor remove the temporary.
void write_file_atomically(const std::filesystem::path& path, std::string_view content) {
    PendingFile file(path, Existing::replace);
    for (std::size_t written = 0; written < content.size();) {
        const ssize_t n = ::write(file.descriptor(), content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int saved = errno;
            file.fail(std::string("cannot write: ") + std::strerror(saved));
        }
        // write() may take fewer bytes than asked: 4096 of 10000 leaves 5904 for the next round,
        // read from offset 4096.
        written += static_cast<std::size_t>(n);
    }
    file.commit();
}

void write_streamed(const std::filesystem::path& path, const std::function<void(std::ostream&)>& fill) {
    PendingFile file(path, Existing::replace);
    std::ofstream out(file.temporary(), std::ios::binary | std::ios::trunc);
    if (!out)
        file.fail("cannot write");
    fill(out);
    // Pushes out what the stream still buffers, so a failed write shows in the check below, before
    // commit() touches the target.
    out.flush();
    if (!out)
        file.fail("cannot write: " + std::string(std::strerror(errno)));
    out.close();
    file.commit();
}

}  // namespace harnoly::file_write
