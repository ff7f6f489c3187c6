# Run as a script: writes OUTPUT, a C++ source that holds the name and text of each of FILES.
set(arrays "")
set(rows "")
set(index 0)
foreach(path IN LISTS FILES)
  file(READ ${path} bytes HEX)
  string(REGEX REPLACE "(..)" "'\\\\x\\1'," bytes "${bytes}")
  cmake_path(GET path FILENAME name)
  string(APPEND arrays "constexpr char text${index}[] = {${bytes}'\\n'};\n")
  string(APPEND rows "      {\"story/${name}\", {text${index}, sizeof text${index}}},\n")
  math(EXPR index "${index} + 1")
endforeach()

file(WRITE ${OUTPUT} "// Generated from the text files in story/.
// NOLINTBEGIN
#include \"story/source.h\"

${arrays}
std::vector<story::Source> story::builtInSources() {
  return {
${rows}  };
}
// NOLINTEND
")
