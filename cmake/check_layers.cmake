# The layers of src/. The table below is their one statement, read twice:
# - by the top CMakeLists.txt, which makes each folder a static library of its own, linked to
#   the folders of its row and seeing the headers of those folders only, so that an include
#   of a folder above fails to compile ("No such file or directory", naming the file);
# - by this file run as a script (cmake -DSOURCE_DIR=<tree> -P check_layers.cmake), which the
#   build runs before it compiles whenever a source has changed: each folder includes only
#   itself and the folders it builds on, nothing above the platform includes the headers of
#   the operating system or of the libraries the platform hides (curses, CUPS, cairo,
#   fontconfig, FreeType), and includes are written from src/ ("folder/file.h"). A breach
#   stops the build, naming the file, the include and its line, and what that folder may
#   include.

cmake_minimum_required(VERSION 3.25)

# What each folder builds on. The entry point and the wiring at the top of src/ may use
# every folder; only the platform talks to the system. Each folder comes after the folders
# it builds on.
set(builds_on_platform "")
set(builds_on_core platform)
set(builds_on_shell platform core)
set(builds_on_worksheet shell platform core)
set(builds_on_headers shell platform core)
set(builds_on_printer shell platform core)
set(builds_on_help shell platform core)
set(builds_on_calendar shell platform core)
set(builds_on_printing worksheet headers printer shell platform core)
set(builds_on_formats printing worksheet headers printer shell platform core)
set(builds_on_fileutil formats worksheet headers shell platform core)
set(builds_on_batch formats printing worksheet headers printer shell platform core)
set(folders platform core shell worksheet headers printer help calendar printing formats fileutil
    batch)

# A folder builds only on folders listed before it, so the layers have no cycle and each
# library's links are defined before it.
set(listed "")
foreach(folder ${folders})
  foreach(used ${builds_on_${folder}})
    if(NOT used IN_LIST listed)
      message(FATAL_ERROR "The table of the layers is wrong (cmake/check_layers.cmake):\n  "
                          "${folder}/ builds on ${used}/, which the list of folders does not name before it")
    endif()
  endforeach()
  list(APPEND listed ${folder})
endforeach()

# Included by CMakeLists.txt for the table alone.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  return()
endif()

# Headers that belong to the platform alone.
set(system_headers "n?curses|curses|term\\.h|cups/|cairo|fontconfig|ft2build|freetype|unistd|fcntl|sys/|signal|termios|poll\\.h|dirent|filesystem|errno|cerrno|langinfo|getopt|pwd\\.h")

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layers: SOURCE_DIR is not set")
endif()

# The number of the first line of src/<rel> that is <line>.
function(line_number rel line result)
  file(READ ${SOURCE_DIR}/src/${rel} content)
  set(content "\n${content}")
  string(FIND "${content}" "\n${line}" at)
  string(SUBSTRING "${content}" 0 ${at} before)
  string(REGEX MATCHALL "\n" newlines "${before}\n")
  list(LENGTH newlines number)
  set(${result} ${number} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
set(breaches "")
foreach(rel ${sources})
  string(FIND "${rel}" "/" slash)
  if(slash EQUAL -1)
    set(folder "")
  else()
    string(SUBSTRING "${rel}" 0 ${slash} folder)
    if(NOT folder IN_LIST folders)
      list(APPEND breaches "src/${rel}: the folder ${folder}/ has no place in the layers (cmake/check_layers.cmake)")
      continue()
    endif()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${rel} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${includes})
    set(why "")
    if(line MATCHES "#[ \t]*include[ \t]*\"[^\"]*\\.\\./")
      set(why "includes are written from src/, as \"folder/file.h\"")
    elseif(line MATCHES "#[ \t]*include[ \t]*\"([a-z_]+)/")
      set(used ${CMAKE_MATCH_1})
      if(folder AND NOT used STREQUAL folder AND NOT used IN_LIST builds_on_${folder})
        string(REPLACE ";" " " may "${builds_on_${folder}}")
        set(why "${folder}/ builds on: ${may}")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*\"([^\"/]+)\"")
      if(folder AND EXISTS ${SOURCE_DIR}/src/${CMAKE_MATCH_1})
        set(why "the top of src/ is above every folder")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<(${system_headers})" AND NOT folder STREQUAL "platform")
      set(why "only src/platform/ talks to the system")
    endif()
    if(why)
      line_number(${rel} "${line}" number)
      list(APPEND breaches "src/${rel}: ${line} (line ${number}) - ${why}")
    endif()
  endforeach()
endforeach()
if(breaches)
  list(JOIN breaches "\n  " text)
  message(FATAL_ERROR "The layers of src/ are broken:\n  ${text}")
endif()
