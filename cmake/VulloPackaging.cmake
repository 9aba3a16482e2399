# Debian package of the whole install tree: `cpack -G DEB` in a build configured with
# CMAKE_INSTALL_PREFIX=/usr (scripts/package.sh does both). The program finds the packaged
# help and home pages beside itself, as under any other prefix.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vullo)
set(CPACK_PACKAGE_VENDOR "The Vullo developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle: cover the board with 1 x 3 tiles")
set(CPACK_PACKAGE_DESCRIPTION
"A square board of 4 to 13 cells a side holds one green tile; the rest
of the board has to be covered with straight tiles of 1 x 3 cells.
Lay the tiles by dragging them with the mouse, or let the program search
for a covering, at full speed or one tile at a time. The program's texts
are in Dutch.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(VULLO_PACKAGE_MAINTAINER "The Vullo developers <maintainers@vullo.nl>" CACHE STRING
    "Maintainer named in the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VULLO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VULLO_WEBSITE_URL}")
# Libraries come from dpkg-shlibdeps. Qt loads its platform plugins at run time, which
# shlibdeps cannot see, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's texts are sized for Arial; Liberation Sans has its metrics.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# xdg-utils opens the help and home pages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")

include(CPack)

if(BUILD_TESTING)
    add_test(NAME package_dependencies
             COMMAND ${CMAKE_COMMAND} -DCONFIG=${CPACK_OUTPUT_CONFIG_FILE}
                     -P ${PROJECT_SOURCE_DIR}/tests/packaging/check_package_config.cmake)
    set_tests_properties(package_dependencies PROPERTIES LABELS packaging)

    # The package as Debian's tools see it: lintian, and man on its manual pages. Only of
    # the whole program (a build without the window lacks what its desktop entry starts),
    # and not of a sanitizer build, which is no build to ship.
    find_program(VULLO_LINTIAN lintian)
    find_program(VULLO_MAN man)
    if(VULLO_GUI AND NOT VULLO_SANITIZE)
        if(VULLO_LINTIAN AND VULLO_MAN)
            add_test(NAME debian_package_checks
                     COMMAND bash ${PROJECT_SOURCE_DIR}/tests/packaging/check_package.sh ${PROJECT_BINARY_DIR})
            set_tests_properties(debian_package_checks PROPERTIES LABELS packaging TIMEOUT 600)
        else()
            message(WARNING "No check of the Debian package: it needs lintian and man "
                            "(bash scripts/setup.sh installs them)")
        endif()
    endif()
endif()
