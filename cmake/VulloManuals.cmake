# The manual pages (section 6, games) and the package's changelog, compressed as Debian
# installs them (gzip -9n: no name, no time stamp, so that every build gives the same bytes)
# and installed by `cmake --install` and the package alike.
include(GNUInstallDirs)

set(vullo_compressed "")
function(vullo_gzip source target)
    add_custom_command(OUTPUT ${target}
                       COMMAND gzip -9n -c ${source} > ${target}
                       DEPENDS ${source}
                       COMMENT "Compressing ${source}"
                       VERBATIM)
    set(vullo_compressed ${vullo_compressed} ${target} PARENT_SCOPE)
endfunction()

set(vullo_manual_dir ${PROJECT_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${vullo_manual_dir})
# The window's page goes with the window program.
set(vullo_pages vullo-solve.6)
if(VULLO_GUI)
    list(APPEND vullo_pages vullo.6)
endif()
foreach(page IN LISTS vullo_pages)
    vullo_gzip(${PROJECT_SOURCE_DIR}/docs/man/${page} ${vullo_manual_dir}/${page}.gz)
    install(FILES ${vullo_manual_dir}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
vullo_gzip(${PROJECT_SOURCE_DIR}/data/changelog ${vullo_manual_dir}/changelog.gz)
install(FILES ${vullo_manual_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vullo)
add_custom_target(vullo_manuals ALL DEPENDS ${vullo_compressed})
