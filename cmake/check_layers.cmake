# The layers of src/, checked at every build (cmake -DSOURCE_DIR=<tree> -P check_layers.cmake):
# each folder includes only itself and the folders it builds on, and nothing above the
# platform includes the headers of the operating system or of the libraries the platform
# hides (curses, CUPS, cairo, fontconfig, FreeType). A breach stops the build, naming the
# file, the line and what that folder may include.

cmake_minimum_required(VERSION 3.25)

# What each folder builds on. The entry point and the wiring at the top of src/ may use
# every folder; only the platform talks to the system.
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

# Headers that belong to the platform alone.
set(system_headers "n?curses|curses|term\\.h|cups/|cairo|fontconfig|ft2build|freetype|unistd|fcntl|sys/|signal|termios|poll\\.h|dirent|filesystem|errno|cerrno|langinfo|getopt|pwd\\.h")

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layers: SOURCE_DIR is not set")
endif()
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
    if(line MATCHES "#[ \t]*include[ \t]*\"([a-z_]+)/")
      set(used ${CMAKE_MATCH_1})
      if(folder AND NOT used STREQUAL folder AND NOT used IN_LIST builds_on_${folder})
        string(REPLACE ";" " " may "${builds_on_${folder}}")
        list(APPEND breaches "src/${rel}: ${line} - ${folder}/ builds on: ${may}")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<(${system_headers})" AND NOT folder STREQUAL "platform")
      list(APPEND breaches "src/${rel}: ${line} - only src/platform/ talks to the system")
    endif()
  endforeach()
endforeach()
if(breaches)
  list(JOIN breaches "\n  " text)
  message(FATAL_ERROR "The layers of src/ are broken:\n  ${text}")
endif()
