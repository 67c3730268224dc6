// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A Radicale CalDAV server of the test's own on 127.0.0.1: a free port, a
// temporary storage folder and an htpasswd file, started with the object and
// stopped by its process id when it goes away. Stopping and starting it
// again (same port, same storage) stands in for a server gone for a while.
#pragma once

#include "tests/support/temp_dir.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace harnoly::test_support {

class RadicaleServer {
public:
    static constexpr const char* kUser = "office";
    static constexpr const char* kPassword = "s3cret pass";

    RadicaleServer() : RadicaleServer({}, {}) {}
    // `more_users`: more htpasswd lines ("name:password\n"); `rights`: a
    // Radicale rights file, or empty for every user allowed everything.
    RadicaleServer(const std::string& more_users, const std::string& rights) : port_(free_port()) {
        dir_.write("users", std::string(kUser) + ":" + kPassword + "\n" + more_users);
        const std::string root = dir_.path().string();
        std::string rights_section;
        if (!rights.empty()) {
            dir_.write("rights", rights);
            rights_section = "[rights]\ntype = from_file\nfile = " + root + "/rights\n";
        }
        dir_.write("config", "[server]\nhosts = 127.0.0.1:" + std::to_string(port_) +
                                 "\n[auth]\ntype = htpasswd\nhtpasswd_filename = " + root +
                                 "/users\nhtpasswd_encryption = plain\n" + rights_section +
                                 "[storage]\nfilesystem_folder = " + root +
                                 "/collections\n[logging]\nlevel = warning\n");
        start();
    }
    ~RadicaleServer() { stop(); }
    RadicaleServer(const RadicaleServer&) = delete;
    RadicaleServer& operator=(const RadicaleServer&) = delete;

    int port() const { return port_; }
    std::string base_url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    // The address of a calendar collection of the test user (made by the test).
    std::string collection_url(const std::string& name) const {
        return base_url() + kUser + "/" + name + "/";
    }

    // Everything Radicale stores: the collections, their caches and tokens.
    std::filesystem::path storage_folder() const { return dir_.path() / "collections"; }

    // Where Radicale keeps a collection's items, one file each: a benchmark
    // fills a large collection there rather than by thousands of uploads.
    std::filesystem::path collection_folder(const std::string& name) const {
        return storage_folder() / "collection-root" / kUser / name;
    }

    void start() {
        const std::string config = (dir_.path() / "config").string();
        const std::string log = (dir_.path() / "log").string();
        pid_ = fork();
        if (pid_ < 0)
            throw std::runtime_error("cannot start radicale");
        if (pid_ == 0) {
            // A test that dies without its destructor takes its server along.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (!freopen(log.c_str(), "a", stderr) || !freopen("/dev/null", "w", stdout))
                _exit(126);
            execlp("radicale", "radicale", "--config", config.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        wait_until_listening();
    }

    void stop() {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    static int free_port() {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no free port on 127.0.0.1");
        close(fd);
        return ntohs(address.sin_port);
    }

    bool accepts() const {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(fd);
        return ok;
    }

    void wait_until_listening() {
        for (int i = 0; i < 300; ++i) {
            if (accepts())
                return;
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                throw std::runtime_error("radicale stopped at start; see its log in the test folder");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        stop();
        throw std::runtime_error("radicale did not listen within 15 s");
    }

    TempDir dir_;
    int port_;
    pid_t pid_ = -1;
};

}  // namespace harnoly::test_support
