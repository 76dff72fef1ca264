# Reads every #include "..." of src/ and checks it against the table of allowed links
# that CMakeLists.txt writes from its libraries (TABLE): a file may include a header of
# its own library and of every library its library links, directly or not. It fails on
# - an include of a library its library does not link (an upward or sideways include),
# - an include that climbs out of the tree with "../" (headers go by their one real
#   path under src/),
# - a room reaching platform/scripted/ (only the driver and the tests use the scripted
#   host),
# - a quoted include that names no file of src/.
# Each refusal names the file and the header, for the probes to match.
#
# cmake -DTABLE=layering.cmake -DSOURCE_DIR=src -P check_includes.cmake
#   checks every .h and .cpp under SOURCE_DIR;
# cmake ... -DPROBE=FILE -DAS=PATH -P check_includes.cmake
#   checks only FILE, as if it were SOURCE_DIR/PATH.
cmake_minimum_required(VERSION 3.25)
include(${TABLE})

# The library a path under src/ belongs to: the one with the longest folder that holds it.
function(owner_of path out)
  set(best "")
  set(best_length 0)
  foreach(layer IN LISTS NUMIRA_LAYERS)
    foreach(folder IN LISTS NUMIRA_LAYER_${layer}_FOLDERS)
      string(LENGTH "${folder}" length)
      if(path STREQUAL folder OR path MATCHES "^${folder}/")
        if(length GREATER best_length)
          set(best ${layer})
          set(best_length ${length})
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(refusals 0)
function(refuse text)
  message("refused: ${text}")
  math(EXPR count "${refusals} + 1")
  set(refusals ${count} PARENT_SCOPE)
endfunction()

function(check_file file as)
  owner_of("${as}" layer)
  if(NOT layer)
    refuse("${as} belongs to no library of the table")
    set(refusals ${refusals} PARENT_SCOPE)
    return()
  endif()
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
    if(header MATCHES "(^|/)\\.\\./")
      refuse("${as} includes \"${header}\": a relative path that climbs out of its folder")
      continue()
    endif()
    if(NOT EXISTS "${SOURCE_DIR}/${header}")
      refuse("${as} includes \"${header}\", which is no file of src/")
      continue()
    endif()
    owner_of("${header}" target)
    if(target IN_LIST NUMIRA_LAYER_${layer}_REACHES)
      continue()
    endif()
    if(target STREQUAL "numira_scripted")
      refuse("${as} includes \"${header}\": only the driver and the tests use the scripted host")
    else()
      refuse("${as} includes \"${header}\": ${layer} does not link ${target}")
    endif()
  endforeach()
  set(refusals ${refusals} PARENT_SCOPE)
endfunction()

if(PROBE)
  check_file("${PROBE}" "${AS}")
else()
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
  list(SORT sources)
  foreach(source IN LISTS sources)
    check_file("${SOURCE_DIR}/${source}" "${source}")
  endforeach()
  list(LENGTH sources count)
  message("checked the includes of ${count} files")
endif()
if(refusals GREATER 0)
  message(FATAL_ERROR "${refusals} includes against the layering")
endif()
