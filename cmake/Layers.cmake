# velloran_layer(<name> <source>...) makes the current folder the library velloran_<name>.
#
# Headers are included as "<name>/file.h". The project's root is never on the include path: each
# layer has an include folder of its own, holding one link to its sources. A target therefore sees
# only the layers it links to, and an include that points backwards does not compile.
function(velloran_layer name)
  set(include_folder ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_folder})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_folder}/${name} SYMBOLIC)

  add_library(velloran_${name} STATIC ${ARGN})
  target_include_directories(velloran_${name} PUBLIC ${include_folder})
endfunction()
