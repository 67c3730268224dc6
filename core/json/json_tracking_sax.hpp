// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A SAX handler for nlohmann/json that follows where the parser is, so an
// error can name the member, e.g. "special_sundays[2].month".
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace harnoly::json_file {

// Derived handlers receive every event through the on_ hooks, after the path
// has moved into a container or onto a member and before it moves past a
// value. A hook may move from the string it is given.
class TrackingSax : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() final;
    bool boolean(bool value) final;
    bool number_integer(number_integer_t value) final;
    bool number_unsigned(number_unsigned_t value) final;
    bool number_float(number_float_t value, const string_t& text) final;
    bool string(string_t& value) final;
    bool binary(binary_t& value) final;
    bool start_object(std::size_t size) final;
    bool key(string_t& name) final;
    bool end_object() final;
    bool start_array(std::size_t size) final;
    bool end_array() final;
    // Throws the parser's exception; json_file::parse adds the path.
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& e) final;

    // "special_sundays[2].month"; "" outside any member.
    std::string member_path() const;
    // How many bytes the parser had read at its syntax error; 0 before one.
    std::size_t error_byte() const { return error_byte_; }

protected:
    // The containers open around the parser: 0 at the top, 1 inside the
    // top-level object or array.
    std::size_t depth() const { return depth_; }

private:
    virtual void on_null() = 0;
    virtual void on_boolean(bool value) = 0;
    virtual void on_number_integer(number_integer_t value) = 0;
    virtual void on_number_unsigned(number_unsigned_t value) = 0;
    virtual void on_number_float(number_float_t value, const string_t& text) = 0;
    virtual void on_string(string_t& value) = 0;
    virtual void on_binary(binary_t& value) = 0;
    virtual void on_start_object(std::size_t size) = 0;
    virtual void on_key(string_t& name) = 0;
    virtual void on_end_object() = 0;
    virtual void on_start_array(std::size_t size) = 0;
    virtual void on_end_array() = 0;

    struct Frame {
        bool in_array = false;
        std::size_t index = 0;
        bool has_key = false;
        std::string key;
    };

    void enter(bool in_array);
    bool value_done();
    bool container_done();

    // Frames past depth_ are kept so their key strings keep their capacity.
    std::vector<Frame> frames_;
    std::size_t depth_ = 0;
    std::size_t error_byte_ = 0;
};

}  // namespace harnoly::json_file
