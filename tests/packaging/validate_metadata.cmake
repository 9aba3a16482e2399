# Validates the desktop entry and the AppStream metadata with the distribution's own tools,
# and checks that they agree with each other and with the project version.
# Inputs: DESKTOP_FILE, METAINFO_FILE, PROJECT_VERSION.
# A missing validator fails the test: a skipped check would pass unnoticed.

foreach(tool desktop-file-validate appstreamcli)
    string(MAKE_C_IDENTIFIER "${tool}" var)
    find_program(${var}_EXE ${tool})
    if(NOT ${var}_EXE)
        message(FATAL_ERROR "${tool} not found: install desktop-file-utils and appstream (scripts/setup.sh)")
    endif()
endforeach()

# desktop-file-validate exits 0 on mere warnings; any output counts as a failure here.
execute_process(COMMAND ${desktop_file_validate_EXE} ${DESKTOP_FILE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${DESKTOP_FILE} (exit ${rc}):\n${out}")
endif()

execute_process(COMMAND ${appstreamcli_EXE} validate --no-net ${METAINFO_FILE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate ${METAINFO_FILE} (exit ${rc}):\n${out}")
endif()

file(READ ${METAINFO_FILE} metainfo)
file(READ ${DESKTOP_FILE} desktop)
get_filename_component(desktop_id ${DESKTOP_FILE} NAME)
string(REGEX REPLACE "\\.desktop$" "" app_id "${desktop_id}")

# Fails with the problem unless the text holds a match of the pattern.
function(require text pattern problem)
    if(NOT "${text}" MATCHES "${pattern}")
        message(FATAL_ERROR "${problem}")
    endif()
endfunction()

string(REPLACE "." "\\." version_re "${PROJECT_VERSION}")
require("${metainfo}" "<release version=\"${version_re}\""
        "${METAINFO_FILE} has no release entry for version ${PROJECT_VERSION}")
require("${metainfo}" "<id>${app_id}</id>" "${METAINFO_FILE}: component id is not ${app_id}")
require("${metainfo}" "<launchable type=\"desktop-id\">${desktop_id}</launchable>"
        "${METAINFO_FILE} does not launch ${desktop_id}")
require("${desktop}" "\nIcon=${app_id}\n" "${DESKTOP_FILE}: Icon is not ${app_id}")
if(metainfo MATCHES "@[A-Z_]+@")
    message(FATAL_ERROR "${METAINFO_FILE} has an unreplaced placeholder: ${CMAKE_MATCH_0}")
endif()
