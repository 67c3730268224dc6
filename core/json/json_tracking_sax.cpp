// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "core/json/json_tracking_sax.hpp"

namespace harnoly::json_file {

// Keeps a stack of open containers in step with the parser's events and passes each event on to a
// derived handler. A scalar runs its hook first and `value_done` second, so `member_path` called
// inside the hook still names that value. Containers push a frame through `enter` before their
// start hook and drop it through `container_done` after their end hook.
bool TrackingSax::null() {
    on_null();
    return value_done();
}

bool TrackingSax::boolean(bool value) {
    on_boolean(value);
    return value_done();
}

bool TrackingSax::number_integer(number_integer_t value) {
    on_number_integer(value);
    return value_done();
}

bool TrackingSax::number_unsigned(number_unsigned_t value) {
    on_number_unsigned(value);
    return value_done();
}

bool TrackingSax::number_float(number_float_t value, const string_t& text) {
    on_number_float(value, text);
    return value_done();
}

bool TrackingSax::string(string_t& value) {
    on_string(value);
    return value_done();
}

bool TrackingSax::binary(binary_t& value) {
    on_binary(value);
    return value_done();
}

bool TrackingSax::start_object(std::size_t size) {
    enter(false);
    on_start_object(size);
    return true;
}

bool TrackingSax::key(string_t& name) {
    Frame& frame = frames_[depth_ - 1];
    // Copied before the hook runs, because the hook may move the text out of `name`.
    frame.key = name;
    frame.has_key = true;
    on_key(name);
    return true;
}

bool TrackingSax::end_object() {
    on_end_object();
    return container_done();
}

bool TrackingSax::start_array(std::size_t size) {
    enter(true);
    on_start_array(size);
    return true;
}

bool TrackingSax::end_array() {
    on_end_array();
    return container_done();
}

bool TrackingSax::parse_error(std::size_t position, const std::string& /*token*/,
                              const nlohmann::detail::exception& e) {
    // Stored before the throw so that `error_byte` can be read once the exception is caught.
    error_byte_ = position;
    throw e;
}

// For {"a":[{"b": the frames give "a", then "[0]", then ".b", so the result is "a[0].b". An object
// whose first key has not arrived adds nothing, and an empty key shows as a pair of quotes.
std::string TrackingSax::member_path() const {
    std::string text;
    for (std::size_t i = 0; i < depth_; ++i) {
        const Frame& frame = frames_[i];
        if (frame.in_array) {
            text += '[' + std::to_string(frame.index) + ']';
        } else if (frame.has_key) {
            if (i > 0)
                text += '.';
            text += frame.key.empty() ? std::string("\"\"") : frame.key;
        }
    }
    return text;
}

void TrackingSax::enter(bool in_array) {
    if (depth_ == frames_.size())
        frames_.emplace_back();
    Frame& frame = frames_[depth_++];
    frame.in_array = in_array;
    frame.index = 0;
    // A reused frame still holds an old key; clearing the flag keeps it out of the path.
    frame.has_key = false;
}

bool TrackingSax::value_done() {
    if (depth_ > 0 && frames_[depth_ - 1].in_array)
        ++frames_[depth_ - 1].index;
    return true;
}

bool TrackingSax::container_done() {
    // Once the frame is closed, the container itself counts as a finished value of its parent, so
    // an enclosing array moves to its next index.
    --depth_;
    return value_done();
}

}  // namespace harnoly::json_file
