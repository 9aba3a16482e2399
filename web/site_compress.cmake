# Writes a compressed twin beside every text and wasm file of the site:
# NAME.gz (gzip -9) and, where Debian's brotli is installed, NAME.br
# (brotli -q 11), for a server to send to a browser that takes them
# (web/serve.mjs; docs/web.md says how a static host does). A twin is made
# anew only when its file is newer; one whose file is gone is removed.
#   cmake -DSITE=folder -P site_compress.cmake
cmake_minimum_required(VERSION 3.19)
find_program(GZIP gzip REQUIRED)
find_program(BROTLI brotli)
set(kinds html js css wasm svg webmanifest json txt)
file(GLOB_RECURSE present LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
foreach(file IN LISTS present)
    if(file MATCHES "\\.(gz|br)$")
        string(REGEX REPLACE "\\.(gz|br)$" "" source ${file})
        if(NOT EXISTS ${SITE}/${source})
            file(REMOVE ${SITE}/${file})
        endif()
        continue()
    endif()
    get_filename_component(ext ${file} LAST_EXT)
    string(REGEX REPLACE "^\\." "" ext "${ext}")
    if(NOT ext IN_LIST kinds)
        continue()
    endif()
    set(path ${SITE}/${file})
    if(NOT EXISTS ${path}.gz OR ${path} IS_NEWER_THAN ${path}.gz)
        execute_process(COMMAND ${GZIP} -9 -n -c ${path} OUTPUT_FILE ${path}.gz COMMAND_ERROR_IS_FATAL ANY)
    endif()
    if(BROTLI AND (NOT EXISTS ${path}.br OR ${path} IS_NEWER_THAN ${path}.br))
        execute_process(COMMAND ${BROTLI} -q 11 -f -o ${path}.br ${path} COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
