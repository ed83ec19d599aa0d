# Checks that every #include "..." under SOURCE_DIR/src stays in its own layer or goes down to a lower one.
#
#   cmake -DSOURCE_DIR=<checkout> [-DLAYERS=<file>] [-DEXCEPTIONS=<file>] [-DSTAMP=<file>] -P CheckLayers.cmake
#
# LAYERS lists the top folders of src/ one a line, lowest first (default SOURCE_DIR/cmake/Layers.txt).
# EXCEPTIONS lists the upward includes still tolerated, one a line as "src/path/of/file.h: included/path.h"
# (default SOURCE_DIR/cmake/LayerExceptions.txt; it may be missing). '#' starts a comment in both files.
# An include is resolved from src/ first, then from the including file's folder; what neither holds (a
# system header, the build's generated header) is not checked. Every upward include not listed fails the
# check with its file, its line and both layers; so does a top folder of src/ that is in no layer. A listed
# exception that no longer occurs is reported, so the list can shrink, but does not fail the check.
# With STAMP set, the file is written once the check has passed (the build's record that it ran).
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "CheckLayers: SOURCE_DIR is not set")
endif()
if(NOT LAYERS)
    set(LAYERS "${SOURCE_DIR}/cmake/Layers.txt")
endif()
if(NOT EXCEPTIONS)
    set(EXCEPTIONS "${SOURCE_DIR}/cmake/LayerExceptions.txt")
endif()
set(src "${SOURCE_DIR}/src")

# One entry per non-empty line, comments and surrounding blanks dropped.
function(read_entries file out)
    set(entries "")
    if(EXISTS "${file}")
        file(STRINGS "${file}" lines)
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "#.*$" "" line "${line}")
            string(STRIP "${line}" line)
            if(NOT line STREQUAL "")
                list(APPEND entries "${line}")
            endif()
        endforeach()
    endif()
    set(${out} "${entries}" PARENT_SCOPE)
endfunction()

read_entries("${LAYERS}" layer_order)
if(NOT layer_order)
    message(FATAL_ERROR "CheckLayers: no layer is declared in ${LAYERS}")
endif()
read_entries("${EXCEPTIONS}" allowed)
set(used_exceptions "")

set(failures "")
file(GLOB tops LIST_DIRECTORIES true RELATIVE "${src}" "${src}/*")
foreach(top IN LISTS tops)
    if(IS_DIRECTORY "${src}/${top}")
        list(FIND layer_order "${top}" rank)
        if(rank EQUAL -1)
            list(APPEND failures "src/${top}/: the folder is in no layer (add it to ${LAYERS})")
        endif()
    endif()
endforeach()

file(GLOB_RECURSE files RELATIVE "${src}" "${src}/*.h" "${src}/*.hpp" "${src}/*.cpp")
list(SORT files)
foreach(rel IN LISTS files)
    string(REGEX MATCH "^[^/]+" from "${rel}")
    list(FIND layer_order "${from}" from_rank)
    if(from_rank EQUAL -1)
        continue() # reported above as a folder in no layer
    endif()
    get_filename_component(dir "${rel}" DIRECTORY)
    file(STRINGS "${src}/${rel}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" target "${line}")
        if(EXISTS "${src}/${target}" AND NOT IS_DIRECTORY "${src}/${target}")
            set(resolved "${target}")
        elseif(EXISTS "${src}/${dir}/${target}" AND NOT IS_DIRECTORY "${src}/${dir}/${target}")
            get_filename_component(abs "${src}/${dir}/${target}" ABSOLUTE)
            file(RELATIVE_PATH resolved "${src}" "${abs}")
        else()
            continue()
        endif()
        string(REGEX MATCH "^[^/]+" to "${resolved}")
        list(FIND layer_order "${to}" to_rank)
        if(to_rank LESS_EQUAL from_rank)
            continue()
        endif()
        set(key "src/${rel}: ${target}")
        list(FIND allowed "${key}" known)
        if(NOT known EQUAL -1)
            list(APPEND used_exceptions "${key}")
            continue()
        endif()
        # Only a failure needs the line number: read the file whole once.
        file(STRINGS "${src}/${rel}" all_lines)
        set(number 0)
        set(found 0)
        foreach(candidate IN LISTS all_lines)
            math(EXPR number "${number} + 1")
            if(candidate MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"" AND CMAKE_MATCH_1 STREQUAL target)
                set(found ${number})
                break()
            endif()
        endforeach()
        list(APPEND failures
             "src/${rel}:${found}: layer '${from}' includes \"${target}\" of layer '${to}', which is above it")
    endforeach()
endforeach()

foreach(key IN LISTS allowed)
    list(FIND used_exceptions "${key}" used)
    if(used EQUAL -1)
        message(STATUS "CheckLayers: the exception \"${key}\" no longer occurs; remove it from ${EXCEPTIONS}")
    endif()
endforeach()

if(failures)
    list(LENGTH failures count)
    foreach(failure IN LISTS failures)
        message(NOTICE "${failure}")
    endforeach()
    string(REPLACE ";" " < " order_text "${layer_order}")
    message(FATAL_ERROR
        "CheckLayers: ${count} include(s) go up the layers (${order_text}). Move the shared "
        "declaration down, or declare an interface in the lower layer that the higher one implements.")
endif()
if(STAMP)
    file(TOUCH "${STAMP}")
endif()
