# Writes the site's service worker (page/sw.js.in) with the list of the
# site's files, each with its SHA-256, and the build's version: the first
# 16 hex digits of the list's own SHA-256. Same files, same worker.
#   cmake -DSITE=folder -DTEMPLATE=sw.js.in -P site_worker.cmake
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
# The compressed twins of the files are the same files to a browser (the
# server sends them in their stead): not kept twice.
list(FILTER files EXCLUDE REGEX "\\.(gz|br)$")
list(SORT files)
set(VULLO_SITE_FILES "")
foreach(file IN LISTS files)
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND VULLO_SITE_FILES "    ['${file}', '${hash}'],\n")
endforeach()
string(SHA256 list_hash "${VULLO_SITE_FILES}")
string(SUBSTRING ${list_hash} 0 16 VULLO_SITE_VERSION)
# Written only when it changes.
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
