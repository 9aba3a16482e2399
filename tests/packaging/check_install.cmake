# Installs the build into a staging directory (DESTDIR) and checks the installed layout:
# programs, desktop entry, icons, metadata, and the help and home pages at the addresses the
# window opens.
# Then installs again under a prefix with awkward characters, and in both places runs a copy of
# the start probe (the program's main with a fake link opener) beside the installed program,
# to check that the help button and the logo open the pages installed with it.
# Inputs: BUILD_DIR, STAGE_DIR, PREFIX, DATADIR, BINDIR (as configured), APP_ID,
# PROJECT_VERSION, EXPECT_WINDOW_PROGRAM (0 or 1), START_PROBE (may be empty).

cmake_policy(VERSION 3.21)
load_cache(${BUILD_DIR} READ_WITH_PREFIX cache_ VULLO_HELP_URL VULLO_HOME_URL)
set(prefix ${PREFIX})
set(datadir ${DATADIR})
set(bindir ${BINDIR})

file(REMOVE_RECURSE ${STAGE_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE_DIR}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (exit ${rc}):\n${out}")
endif()

set(root ${STAGE_DIR}${prefix})
set(errors "")
macro(fail text)
    string(APPEND errors "  ${text}\n")
endmacro()

# --- programs ------------------------------------------------------------------------------
set(programs vullo-solve)
if(EXPECT_WINDOW_PROGRAM)
    list(APPEND programs vullo)
endif()
foreach(program IN LISTS programs)
    if(NOT EXISTS ${root}/${bindir}/${program})
        fail("missing program ${bindir}/${program}")
    endif()
    if(NOT EXISTS ${root}/${datadir}/man/man6/${program}.6.gz)
        fail("missing manual page ${datadir}/man/man6/${program}.6.gz")
    endif()
endforeach()
if(EXISTS ${root}/${bindir}/vullo-solve)
    # The installed copy must run on its own, away from the build tree.
    execute_process(COMMAND ${root}/${bindir}/vullo-solve 4 1 1
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT out MATCHES "result=1")
        fail("installed vullo-solve 4 1 1 did not solve the board (exit ${rc}): ${out}${err}")
    endif()
endif()

# --- desktop entry, metadata, licence ------------------------------------------------------
foreach(file
        ${datadir}/applications/${APP_ID}.desktop
        ${datadir}/metainfo/${APP_ID}.metainfo.xml
        ${datadir}/doc/vullo/copyright
        ${datadir}/doc/vullo/changelog.gz)
    if(NOT EXISTS ${root}/${file})
        fail("missing ${file}")
    endif()
endforeach()

# --- icons: every size in its own hicolor folder, with the pixel size the folder names -----
foreach(size 32 48 128 256)
    set(icon ${datadir}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    if(NOT EXISTS ${root}/${icon})
        fail("missing ${icon}")
        continue()
    endif()
    # PNG header: signature (8 bytes), IHDR length and type (8 bytes), width, height.
    file(READ ${root}/${icon} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 8 width_hex)
    string(SUBSTRING "${header}" 40 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
        fail("${icon} is not a ${size} x ${size} PNG (${width} x ${height})")
    endif()
endforeach()
if(NOT EXISTS ${root}/${datadir}/icons/hicolor/scalable/apps/${APP_ID}.svg)
    fail("missing scalable icon ${APP_ID}.svg")
endif()

# --- help and home pages -------------------------------------------------------------------
# The window opens these addresses, and the Dutch help page links to the English one; a
# file:// address must name an installed page.
set(help_dir ${prefix}/${datadir}/vullo/help)
set(page_urls "file://${help_dir}/help.html" "file://${help_dir}/help-en.html" "file://${help_dir}/index.html")
foreach(url IN ITEMS "${cache_VULLO_HELP_URL}" "${cache_VULLO_HOME_URL}")
    if(url MATCHES "^file://")
        list(APPEND page_urls "${url}")
    endif()
endforeach()
list(REMOVE_DUPLICATES page_urls)

foreach(url IN LISTS page_urls)
    string(REGEX REPLACE "^file://" "" page "${url}")
    if(NOT EXISTS ${STAGE_DIR}${page})
        fail("the page ${url} is not installed")
        continue()
    endif()
    file(READ ${STAGE_DIR}${page} html)
    if(html MATCHES "@[A-Z_]+@")
        fail("${page} has an unreplaced placeholder ${CMAKE_MATCH_0}")
    endif()
    # Every relative link or image must be installed beside the page.
    get_filename_component(page_dir ${STAGE_DIR}${page} DIRECTORY)
    string(REGEX MATCHALL "(href|src)=\"[^\"#:]+\"" refs "${html}")
    foreach(ref IN LISTS refs)
        string(REGEX REPLACE "^(href|src)=\"([^\"]+)\"$" "\\2" target "${ref}")
        if(NOT EXISTS ${page_dir}/${target})
            fail("${page} refers to ${target}, which is not installed")
        endif()
    endforeach()
endforeach()

set(home ${STAGE_DIR}${help_dir}/index.html)
if(EXISTS ${home})
    file(READ ${home} html)
    string(FIND "${html}" "${PROJECT_VERSION}" at)
    if(at EQUAL -1)
        fail("the home page does not name version ${PROJECT_VERSION}")
    endif()
endif()

# --- the pages the installed program opens ------------------------------------------------
# The probe placed beside the installed program finds the pages from there, as vullo does.
function(check_opened_pages root)
    file(COPY ${START_PROBE} DESTINATION ${root}/${bindir})
    get_filename_component(probe_name ${START_PROBE} NAME)
    set(probe ${root}/${bindir}/${probe_name})
    set(report ${STAGE_DIR}/probe-report.txt)
    file(REMOVE ${report})
    # A data folder of its own, so the user's kept game is never read.
    file(REMOVE_RECURSE ${STAGE_DIR}/probe-data)
    set(ENV{XDG_DATA_HOME} ${STAGE_DIR}/probe-data)
    execute_process(COMMAND ${probe} ${report} offscreen TIMEOUT 60
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    file(REMOVE ${probe})
    if(NOT rc EQUAL 0 OR NOT EXISTS ${report})
        fail("the start probe installed in ${root}/${bindir} failed (${rc}): ${out}")
        set(errors "${errors}" PARENT_SCOPE)
        return()
    endif()
    file(STRINGS ${report} lines)
    set(expected_pages "")
    foreach(setting_and_page "${cache_VULLO_HELP_URL}|help.html" "${cache_VULLO_HOME_URL}|index.html")
        string(REGEX REPLACE "\\|[^|]*$" "" setting "${setting_and_page}")
        string(REGEX REPLACE "^.*\\|" "" page "${setting_and_page}")
        if(setting STREQUAL "")
            list(APPEND expected_pages "page ${root}/${datadir}/vullo/help/${page}")
        endif()
    endforeach()
    foreach(line IN LISTS expected_pages)
        if(NOT line IN_LIST lines)
            string(REPLACE ";" "\n    " shown "${lines}")
            fail("installed under ${root}, the window does not open ${line}; it reported:\n    ${shown}")
        endif()
    endforeach()
    foreach(line IN LISTS lines)
        if(line MATCHES "^open .* missing$")
            fail("installed under ${root}, the window opens a missing page: ${line}")
        endif()
    endforeach()
    set(errors "${errors}" PARENT_SCOPE)
endfunction()

if(EXPECT_WINDOW_PROGRAM AND START_PROBE)
    check_opened_pages(${root})
    # An explicit prefix at install time, holding characters that end a path in an address.
    set(odd_prefix "${STAGE_DIR}/odd #prefix?x=1")
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${odd_prefix}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(rc EQUAL 0)
        check_opened_pages(${odd_prefix})
    else()
        fail("cmake --install --prefix '${odd_prefix}' failed (exit ${rc}):\n${out}")
    endif()
endif()

if(errors)
    message(FATAL_ERROR "Install layout under ${STAGE_DIR}:\n${errors}")
endif()
