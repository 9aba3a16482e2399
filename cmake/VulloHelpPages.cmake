# Where the help and home pages live, seen from the window program.
#
# The program finds its pages at run time, relative to its own folder, so one rule serves
# the build tree, `cmake --install` under any prefix or DESTDIR, and the Debian package:
#   VULLO_HELP_FROM_PROGRAM  the pages' folder relative to the program's folder, installed
#   VULLO_BUILD_HELP_DIR     the build tree's copy of the pages, at the same relative place
#                            from the folder the build tree's programs are written to
#   VULLO_HELP_URL, VULLO_HOME_URL  cache settings; a non-empty value is the address the
#                            help button (logo) opens instead of the page beside the program
include(GNUInstallDirs)

# Debian puts games in /usr/games: the programs go to PREFIX/games, beside bin/.
set(VULLO_INSTALL_GAMESDIR games CACHE STRING "Folder of the programs, relative to the prefix")
set(VULLO_INSTALL_FULL_GAMESDIR ${CMAKE_INSTALL_PREFIX}/${VULLO_INSTALL_GAMESDIR})

set(VULLO_HELP_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/vullo/help)
file(RELATIVE_PATH VULLO_HELP_FROM_PROGRAM
     ${VULLO_INSTALL_FULL_GAMESDIR} ${CMAKE_INSTALL_FULL_DATADIR}/vullo/help)

if(CMAKE_RUNTIME_OUTPUT_DIRECTORY)
    set(program_dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
else()
    # Each directory's programs are written to its own binary folder: src/, tests/, ...
    set(program_dir ${PROJECT_BINARY_DIR}/src)
endif()
get_filename_component(VULLO_BUILD_HELP_DIR ${program_dir}/${VULLO_HELP_FROM_PROGRAM} ABSOLUTE)
unset(program_dir)

set(VULLO_HELP_URL "" CACHE STRING
    "Address the help button opens (empty: the help page installed with the program)")
set(VULLO_HOME_URL "" CACHE STRING
    "Address the logo opens (empty: the home page installed with the program)")
# A build folder first configured with a fixed file:// address of the installed pages keeps
# it in its cache; such an address is what the empty setting now finds, wherever installed.
foreach(page HELP:help HOME:index)
    string(REPLACE ":" ";" page ${page})
    list(GET page 0 setting)
    list(GET page 1 name)
    if(VULLO_${setting}_URL MATCHES "^file://.*/vullo/help/${name}\\.html$")
        set_property(CACHE VULLO_${setting}_URL PROPERTY VALUE "")
    endif()
endforeach()
