# What a publisher sets for a build. The code reads these from "BuildSettings.h".

set(DUSKREAVER_CIPHER_KEY "6475736b7265617665722d7374617274" CACHE STRING
    "Key of the tables and saves: 32 hex digits, eight per key word, first word first")

string(LENGTH "${DUSKREAVER_CIPHER_KEY}" key_length)
if(NOT key_length EQUAL 32 OR NOT DUSKREAVER_CIPHER_KEY MATCHES "^[0-9a-fA-F]+$")
    message(FATAL_ERROR "DUSKREAVER_CIPHER_KEY must be 32 hex digits")
endif()
string(REGEX REPLACE "(........)" "0x\\1u, " CIPHER_KEY_WORDS "${DUSKREAVER_CIPHER_KEY}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
