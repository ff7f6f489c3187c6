#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

/// Splits monospaced text into rows: at its line breaks, and between words wherever a row would be
/// wider than `columns`. Counting columns keeps the rows the same at every size of the window.
std::vector<std::string_view> wrap(std::string_view text, std::size_t columns);

}  // namespace engine
