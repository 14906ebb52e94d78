# Installs the printer database NUMBRAX2.PDB from its readable source: the source's "#"
# comment lines are left out and every line ends in carriage return and line feed, as the
# program reads it.
set(NUMBRAX2_PDB_SOURCE ${CMAKE_CURRENT_LIST_DIR}/printer_database.pdb)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${NUMBRAX2_PDB_SOURCE})
file(READ ${NUMBRAX2_PDB_SOURCE} NUMBRAX2_PDB_TEXT)
string(REPLACE "\r" "" NUMBRAX2_PDB_TEXT "${NUMBRAX2_PDB_TEXT}")
string(REGEX REPLACE "\n+$" "" NUMBRAX2_PDB_TEXT "\n${NUMBRAX2_PDB_TEXT}")
string(REGEX REPLACE "\n#[^\n]*" "" NUMBRAX2_PDB_TEXT "${NUMBRAX2_PDB_TEXT}")
string(REGEX REPLACE "^\n" "" NUMBRAX2_PDB_TEXT "${NUMBRAX2_PDB_TEXT}")
string(REPLACE "\n" "\r\n" NUMBRAX2_PDB_OUT "${NUMBRAX2_PDB_TEXT}\n")
file(WRITE ${NUMBRAX2_DATA_DIR}/NUMBRAX2.PDB.new "${NUMBRAX2_PDB_OUT}")
file(COPY_FILE ${NUMBRAX2_DATA_DIR}/NUMBRAX2.PDB.new ${NUMBRAX2_DATA_DIR}/NUMBRAX2.PDB
     ONLY_IF_DIFFERENT)
file(REMOVE ${NUMBRAX2_DATA_DIR}/NUMBRAX2.PDB.new)
