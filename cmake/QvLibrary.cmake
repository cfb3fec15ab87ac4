# qv_library(<target> <folder> [DEPS <libs...>] [EXCLUDE <files...>]
#            [ONLY <files...>] [HEADERS <files...>])
# A static library of the .cpp files directly in <folder>: all of them but the
# EXCLUDE names, or only the ONLY names. New files are picked up on the next
# build without touching any CMake file. A folder with no sources yet becomes
# an interface library so that its dependants still link.
#
# Headers are included as "<folder>/name.h". The repository root is never an
# include folder: each library shows its own folder through a link under
# build/include/<target>/, so code sees the headers of its own library and of
# the libraries it links (DEPS) and no others. DEPS are the rows of the layer
# table in the README that the folder may include. HEADERS shows only the
# named headers instead of the whole folder.
function(qv_library target folder)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE;ONLY;HEADERS" ${ARGN})
  set(dir "${CMAKE_SOURCE_DIR}/${folder}")
  if(ARG_ONLY)
    list(TRANSFORM ARG_ONLY PREPEND "${dir}/" OUTPUT_VARIABLE sources)
  else()
    file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    foreach(name ${ARG_EXCLUDE})
      list(REMOVE_ITEM sources "${dir}/${name}")
    endforeach()
  endif()

  set(shown "${CMAKE_BINARY_DIR}/include/${target}")
  if(ARG_HEADERS)
    file(MAKE_DIRECTORY "${shown}/${folder}")
    foreach(name ${ARG_HEADERS})
      file(CREATE_LINK "${dir}/${name}" "${shown}/${folder}/${name}" SYMBOLIC)
    endforeach()
  else()
    get_filename_component(parent "${shown}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${dir}" "${shown}/${folder}" SYMBOLIC)
  endif()

  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${shown}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${shown}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()
