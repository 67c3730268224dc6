#include "core/liturgical.hpp"

#include <algorithm>

namespace harnoly::liturgical {

const LiturgicalColor* find_color(std::string_view key) {
    const auto it = std::ranges::find(COLORS, key, &LiturgicalColor::key);
    return it == COLORS.end() ? nullptr : &*it;
}

}  // namespace harnoly::liturgical
