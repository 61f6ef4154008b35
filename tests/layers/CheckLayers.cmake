# Fails when a file of a game layer includes a file of a higher layer.
#   cmake -DROOT=<source tree> -DLAYERS="engine;art;..." -P CheckLayers.cmake
# LAYERS lists the layers from the bottom up; each is the folder of the same name. A file may
# include its own layer and the layers below it; headers of the standard library and of other
# libraries (<...>) are not looked at.
if(NOT ROOT OR NOT LAYERS)
  message(FATAL_ERROR "ROOT and LAYERS must be given")
endif()

set(index 0)
foreach(layer IN LISTS LAYERS)
  set(rank_${layer} ${index})
  math(EXPR index "${index} + 1")
endforeach()

set(violations "")
foreach(layer IN LISTS LAYERS)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*" "\\1" target "${line}")
      if(target STREQUAL line OR NOT DEFINED rank_${target})
        continue()
      endif()
      if(rank_${target} GREATER rank_${layer})
        string(STRIP "${line}" line)
        list(APPEND violations "${file} (${layer}) reaches up to ${target}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes against the direction of the layers:\n  ${text}")
endif()
message(STATUS "Every include points down the layers: ${LAYERS}")
