# Removes from the folder `dir`, at configure time, every file whose name is
# not among the names after it: what an earlier build left there (a file
# since renamed or dropped) is no part of this one. Sub-folders stay.
function(vullo_remove_stray_files dir)
    set(keep ${ARGN})
    file(GLOB present LIST_DIRECTORIES false RELATIVE ${dir} ${dir}/*)
    foreach(name IN LISTS present)
        if(NOT name IN_LIST keep)
            file(REMOVE ${dir}/${name})
        endif()
    endforeach()
endfunction()
