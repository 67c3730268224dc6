// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// No function of the program runs past 60 lines, from its signature to its
// closing brace. The code is clang-formatted, so a definition starts at the
// left edge (or one step in, inside a class) and ends at a brace at the same
// depth; lambdas count toward the function that holds them.
#include "tests/layers/program_files.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kMostLines = 60;

struct LongFunction {
    int line;
    int length;
    std::string signature;
};

bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The indent of a line that opens a function's body: it starts at the left
// edge or one step in, names something, holds no ';', and ends with ') {'
// give or take const, noexcept and override. -1 for any other line.
int definition_indent(std::string_view line) {
    const std::size_t indent = line.find_first_not_of(' ');
    if ((indent != 0 && indent != 4) || line.find(';') != std::string_view::npos)
        return -1;
    const char first = line[indent];
    if (!(is_word_char(first) || first == '~') || std::isdigit(static_cast<unsigned char>(first)))
        return -1;
    std::string_view word = line.substr(indent);
    word = word.substr(0, word.find_first_of(" (<"));
    for (std::string_view control :
         {"if", "for", "while", "switch", "else", "namespace", "struct", "class", "enum"})
        if (word == control)
            return -1;
    std::string_view rest = line.substr(0, line.find_last_not_of(' ') + 1);
    if (!rest.ends_with('{'))
        return -1;
    const std::size_t close = rest.rfind(')');
    if (close == std::string_view::npos)
        return -1;
    std::istringstream tail(std::string(rest.substr(close + 1, rest.size() - close - 2)));
    for (std::string qualifier; tail >> qualifier;)
        if (qualifier != "const" && qualifier != "noexcept" && qualifier != "override")
            return -1;
    return static_cast<int>(indent);
}

std::vector<LongFunction> long_functions(std::istream& in) {
    std::vector<std::string> lines;
    for (std::string text; std::getline(in, text);)
        lines.push_back(text);
    std::vector<LongFunction> found;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int indent = definition_indent(lines[i]);
        if (indent < 0)
            continue;
        const std::string end = std::string(static_cast<std::size_t>(indent), ' ') + "}";
        std::size_t j = i + 1;
        while (j < lines.size() && lines[j].rfind(end, 0) != 0)
            ++j;
        if (j == lines.size())
            continue;
        if (const int length = static_cast<int>(j - i + 1); length > kMostLines)
            found.push_back({static_cast<int>(i + 1), length, lines[i]});
        i = j;
    }
    return found;
}

std::string function_of(int body_lines) {
    std::string text = "void Panel::build() {\n";
    for (int i = 0; i < body_lines; ++i)
        text += "    step(" + std::to_string(i) + ");\n";
    return text + "}\n";
}

TEST(FunctionLength, TheCountFindsALongFunctionAndPassesAShortOne) {
    struct Case {
        std::string code;
        int long_ones;
    };
    const Case cases[] = {
        {function_of(kMostLines - 2), 0},  // 60 lines with its braces
        {function_of(kMostLines - 1), 1},
        {"namespace a {\n" + function_of(70) + "}  // namespace a\n", 1},
        {"class A {\n    void f() {\n" + std::string(70, '\n') + "    }\n};\n", 1},
        {"if (x) {\n" + std::string(70, '\n') + "}\n", 0},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.code);
        EXPECT_EQ(long_functions(in).size(), static_cast<std::size_t>(c.long_ones)) << c.code.substr(0, 40);
    }
}

TEST(FunctionLength, NoFunctionOfTheProgramRunsPastSixtyLines) {
    const auto files = harnoly::test::program_files();
    ASSERT_GT(files.size(), 100u);
    for (const auto& file : files) {
        std::ifstream in(file.path);
        for (const LongFunction& f : long_functions(in))
            ADD_FAILURE() << file.relative << ":" << f.line << ": " << f.length << " lines: " << f.signature;
    }
}

}  // namespace
