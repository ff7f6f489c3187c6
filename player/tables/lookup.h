#pragma once

#include <algorithm>

namespace player {

/// The row of `table` whose `column` holds `key`, or null.
template <typename Table, typename Key, typename Column>
const typename Table::value_type* findRow(const Table& table, const Key& key, Column column) {
  const auto found = std::ranges::find(table, key, column);
  return found == table.end() ? nullptr : &*found;
}

}  // namespace player
