# What a publisher sets for a build. The code reads these from "BuildSettings.h".

set(DUSKREAVER_CIPHER_KEY "6475736b7265617665722d7374617274" CACHE STRING
    "Key of the tables and saves: 32 hex digits, eight per key word, first word first")

string(LENGTH "${DUSKREAVER_CIPHER_KEY}" key_length)
if(NOT key_length EQUAL 32 OR NOT DUSKREAVER_CIPHER_KEY MATCHES "^[0-9a-fA-F]+$")
    message(FATAL_ERROR "DUSKREAVER_CIPHER_KEY must be 32 hex digits")
endif()
string(REGEX REPLACE "(........)" "0x\\1u, " CIPHER_KEY_WORDS "${DUSKREAVER_CIPHER_KEY}")

# With no host, the service behind it acts as if offline.
set(DUSKREAVER_CONTENT_HOST "" CACHE STRING "HTTPS host of the policy version and the more-games catalogue")
set(DUSKREAVER_POLICY_HOST "" CACHE STRING "HTTPS host of the terms and privacy pages")
set(DUSKREAVER_GDPR_HOST "" CACHE STRING "HTTP host of the GDPR description page")

foreach(type RANGE 29)
    list(APPEND sandbox_achievement_ids achievement${type})
endforeach()
set(DUSKREAVER_ACHIEVEMENT_IDS "${sandbox_achievement_ids}" CACHE STRING
    "The games service's ids of the 30 achievements, in the order of ACHIEVE_TYPE")
set(DUSKREAVER_LEADERBOARD_IDS "leaderboardStage;leaderboardDungeon;leaderboardDefence" CACHE STRING
    "The games service's ids of the stage, dungeon and defence leaderboards")
list(JOIN DUSKREAVER_ACHIEVEMENT_IDS "\", \"" ACHIEVEMENT_IDS)
list(JOIN DUSKREAVER_LEADERBOARD_IDS "\", \"" LEADERBOARD_IDS)

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
