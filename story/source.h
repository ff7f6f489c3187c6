#pragma once

#include <string_view>
#include <vector>

namespace story {

/// One of the story's text files.
struct Source {
  std::string_view name;
  std::string_view text;
};

/// The files in story/ as they were when the program was built.
std::vector<Source> builtInSources();

}  // namespace story
