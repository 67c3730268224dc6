// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A phone's calendar app on a test's Radicale: tests/net/phone.py run by
// /usr/bin/python3 (which has python3-caldav), its output returned.
#pragma once

#include "tests/support/radicale_server.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace harnoly::test_support {

// `arguments` as phone.py takes them after the account ("add UID SUMMARY
// DATE", "edit UID SUMMARY", "delete UID", "list"); a failure of the phone
// fails the test.
inline std::string run_phone(const std::string& collection_url, const std::string& arguments) {
    const std::string command = "/usr/bin/python3 " + std::string(HARNOLY_TESTS_DIR) + "/net/phone.py '" +
                                collection_url + "' " + RadicaleServer::kUser + " '" +
                                RadicaleServer::kPassword + "' " + arguments;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 512> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe.get()))
        out += buffer.data();
    EXPECT_EQ(pclose(pipe.release()), 0) << command;
    return out;
}

}  // namespace harnoly::test_support
