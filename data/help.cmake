# The help file NUMBRAX2.HLP, laid out from its readable source data/help.txt by a small
# tool. A source whose index or pages do not fit the file's fixed layout fails the build.
add_executable(numbrax2_help_layout ${CMAKE_SOURCE_DIR}/tools/help_layout.cpp)
target_include_directories(numbrax2_help_layout PRIVATE ${CMAKE_SOURCE_DIR}/src)
set_target_properties(numbrax2_help_layout PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(NUMBRAX2_HELP_FILE ${NUMBRAX2_DATA_DIR}/NUMBRAX2.HLP)
add_custom_command(
  OUTPUT ${NUMBRAX2_HELP_FILE}
  COMMAND numbrax2_help_layout ${CMAKE_SOURCE_DIR}/data/help.txt ${NUMBRAX2_HELP_FILE}
  DEPENDS numbrax2_help_layout ${CMAKE_SOURCE_DIR}/data/help.txt
  COMMENT "Laying out the help text into NUMBRAX2.HLP"
  VERBATIM)
add_custom_target(numbrax2_help_file ALL DEPENDS ${NUMBRAX2_HELP_FILE})
add_dependencies(numbrax2 numbrax2_help_file)
