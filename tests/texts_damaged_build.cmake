# The text table refuses to build when a text is missing: a copy of
# src/frontend/texts.def, damaged one way at a time, is compiled in the
# table's place, and each damage must fail with its own diagnostic, while
# the copy left whole compiles (so that a failure is the damage's).
#   cmake -DCXX=<compiler> -DSOURCE_DIR=<project> -DWORK_DIR=<scratch> -P texts_damaged_build.cmake
file(READ "${SOURCE_DIR}/src/frontend/texts.def" rows)

# Compiles one source of src/frontend/ against the rows given; sets
# <result>_code and <result>_said.
function(compile_with name source content result)
    set(dir "${WORK_DIR}/${name}")
    file(WRITE "${dir}/frontend/texts.def" "${content}")
    execute_process(
        COMMAND "${CXX}" -std=c++20 -fsyntax-only -I "${dir}" -I "${SOURCE_DIR}/src"
                "${SOURCE_DIR}/src/frontend/${source}"
        RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(${result}_code "${code}" PARENT_SCOPE)
    set(${result}_said "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_failure name source content diagnostic)
    compile_with(${name} ${source} "${content}" r)
    if(r_code EQUAL 0)
        message(FATAL_ERROR "${name}: ${source} built with the damaged texts")
    endif()
    if(NOT r_said MATCHES "${diagnostic}")
        message(FATAL_ERROR "${name}: failed, but not saying \"${diagnostic}\":\n${r_said}")
    endif()
    message(STATUS "${name}: does not build, as it should")
endfunction()

foreach(source text_table.cpp status_texts.cpp)
    compile_with(whole ${source} "${rows}" r)
    if(NOT r_code EQUAL 0)
        message(FATAL_ERROR "the whole table does not build with ${source}:\n${r_said}")
    endif()
endforeach()

# The first row on one line, and the first whose English marks a place.
string(REGEX MATCH "\nTEXT\\(([A-Za-z0-9]+), (\"[^\"\n]*\"), \"[^\"\n]*\"\\)\n" row "${rows}")
set(id "${CMAKE_MATCH_1}")
set(dutch "${CMAKE_MATCH_2}")
string(REGEX MATCH "\nTEXT\\([A-Za-z0-9]+, \"[^\"\n]*\", \"[^\"\n]*\\{1\\}[^\"\n]*\"\\)\n" placed "${rows}")
if(NOT id OR NOT placed)
    message(FATAL_ERROR "texts.def has no row on one line, or none with a place in English")
endif()

# A row without its English column.
string(REPLACE "${row}" "\nTEXT(${id}, ${dutch})\n" damaged "${rows}")
expect_failure(no_english text_table.cpp "${damaged}" "argument")

# An id the code uses without a row.
string(REPLACE "${row}" "\n" damaged "${rows}")
file(STRINGS "${SOURCE_DIR}/src/frontend/status_texts.cpp" uses REGEX "TextId::${id}[^A-Za-z0-9]")
if(NOT uses)
    message(FATAL_ERROR "status_texts.cpp uses no TextId::${id}, the first row's id")
endif()
expect_failure(no_row status_texts.cpp "${damaged}" "${id}")

# English marking a place Dutch does not.
string(REGEX REPLACE "\\{1\\}([^\"\n]*\"\\)\n)$" "{9}\\1" moved "${placed}")
string(REPLACE "${placed}" "${moved}" damaged "${rows}")
expect_failure(other_places text_table.cpp "${damaged}" "mark different places")
