// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// What a written PDF says, read back with poppler's pdftotext and pdfinfo.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace harnoly::test_support {

inline std::string output_of(const std::string& command) {
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string text;
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return text;
    }
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        text.append(buffer, n);
    return text;
}

// `text` without its spaces and line breaks (pdftotext spaces and breaks
// the words as it finds them placed).
inline std::string without_spaces(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\f'; });
    return text;
}

inline std::string pdf_words(const std::filesystem::path& file) {
    return without_spaces(output_of("pdftotext '" + file.string() + "' -"));
}

// A line of pdfinfo's report, such as "Pages" or "Page size"; empty when absent.
inline std::string pdf_info(const std::filesystem::path& file, const std::string& field) {
    const std::string info = output_of("pdfinfo '" + file.string() + "'");
    const std::size_t at = info.find(field + ":");
    if (at == std::string::npos)
        return {};
    const std::size_t from = info.find_first_not_of(' ', at + field.size() + 1);
    return info.substr(from, info.find('\n', from) - from);
}

}  // namespace harnoly::test_support
