# Installs the printer database NUMBRAX2.PDB from its readable source: the source's "#"
# comment lines are left out and every line ends in carriage return and line feed, as the
# program reads it. A printer's name (without its "^") or a function's name longer than
# the 15 characters that the lists show fails the build, naming the line.
#
# Also runs as a script, for its test: cmake -DNUMBRAX2_PDB_SOURCE=file
# -DNUMBRAX2_DATA_DIR=folder -P printer_database.cmake
if(NOT DEFINED NUMBRAX2_PDB_SOURCE)
  set(NUMBRAX2_PDB_SOURCE ${CMAKE_CURRENT_LIST_DIR}/printer_database.pdb)
endif()
if(NOT CMAKE_SCRIPT_MODE_FILE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${NUMBRAX2_PDB_SOURCE})
endif()
set(NUMBRAX2_PDB_NAME_LIMIT 15)

file(READ ${NUMBRAX2_PDB_SOURCE} NUMBRAX2_PDB_TEXT)
string(REPLACE "\r" "" NUMBRAX2_PDB_TEXT "${NUMBRAX2_PDB_TEXT}")

# The names, line by line. The text is walked with FIND and SUBSTRING rather than as a
# CMake list, so that a ";" or a "[" in a line cannot split or join lines.
set(rest "${NUMBRAX2_PDB_TEXT}\n")
set(lineNumber 0)
set(overLong "")
while(NOT rest STREQUAL "")
  string(FIND "${rest}" "\n" end)
  string(SUBSTRING "${rest}" 0 ${end} line)
  math(EXPR next "${end} + 1")
  string(SUBSTRING "${rest}" ${next} -1 rest)
  math(EXPR lineNumber "${lineNumber} + 1")
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  if(line MATCHES "^\\*")
    string(SUBSTRING "${line}" 2 -1 name)
    string(FIND "${name}" "^" caret)
    if(caret GREATER_EQUAL 0)
      string(SUBSTRING "${name}" 0 ${caret} before)
      math(EXPR after "${caret} + 1")
      string(SUBSTRING "${name}" ${after} -1 behind)
      set(name "${before}${behind}")
    endif()
    set(what "printer name")
  else()
    string(FIND "${line}" "," comma)
    string(SUBSTRING "${line}" 0 ${comma} name)
    set(what "function name")
  endif()
  string(LENGTH "${name}" length)
  if(length GREATER NUMBRAX2_PDB_NAME_LIMIT)
    string(APPEND overLong "\n  line ${lineNumber}: the ${what} \"${name}\" has ${length} characters")
  endif()
endwhile()
if(NOT overLong STREQUAL "")
  message(FATAL_ERROR "${NUMBRAX2_PDB_SOURCE}: names longer than the "
                      "${NUMBRAX2_PDB_NAME_LIMIT} characters the printer lists show:${overLong}")
endif()

string(REGEX REPLACE "\n+$" "" NUMBRAX2_PDB_TEXT "\n${NUMBRAX2_PDB_TEXT}")
string(REGEX REPLACE "\n#[^\n]*" "" NUMBRAX2_PDB_TEXT "${NUMBRAX2_PDB_TEXT}")
string(REGEX REPLACE "^\n" "" NUMBRAX2_PDB_TEXT "${NUMBRAX2_PDB_TEXT}")
string(REPLACE "\n" "\r\n" NUMBRAX2_PDB_OUT "${NUMBRAX2_PDB_TEXT}\n")
file(WRITE ${NUMBRAX2_DATA_DIR}/NUMBRAX2.PDB.new "${NUMBRAX2_PDB_OUT}")
file(COPY_FILE ${NUMBRAX2_DATA_DIR}/NUMBRAX2.PDB.new ${NUMBRAX2_DATA_DIR}/NUMBRAX2.PDB
     ONLY_IF_DIFFERENT)
file(REMOVE ${NUMBRAX2_DATA_DIR}/NUMBRAX2.PDB.new)
