# Checks the Debian package's relations in the CPack configuration a build writes.
# Input: CONFIG, the build's CPackConfig.cmake.
cmake_policy(VERSION 3.21)
include(${CONFIG})

set(errors "")
# What the program cannot run without: a Qt platform plugin, and the font its fixed-size
# texts are measured for.
foreach(package qt6-qpa-plugins fonts-liberation)
    string(REGEX MATCH "(^|, *)${package}( |,|$)" found "${CPACK_DEBIAN_PACKAGE_DEPENDS}")
    if(NOT found)
        string(APPEND errors "  Depends lacks ${package}: '${CPACK_DEBIAN_PACKAGE_DEPENDS}'\n")
    endif()
endforeach()
string(REGEX MATCH "(^|, *)xdg-utils( |,|$)" found "${CPACK_DEBIAN_PACKAGE_RECOMMENDS}")
if(NOT found)
    string(APPEND errors "  Recommends lacks xdg-utils: '${CPACK_DEBIAN_PACKAGE_RECOMMENDS}'\n")
endif()
if(errors)
    message(FATAL_ERROR "Debian package relations:\n${errors}")
endif()
